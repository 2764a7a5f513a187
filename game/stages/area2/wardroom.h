#pragma once

#include "game/scripts/capsule.h"
#include "game/scripts/lamps.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area2/ceiling/flags.h"
#include "game/stages/area2/cylinderClue/flags.h"
#include "game/stages/area2/floorHatch/flags.h"
#include "game/stages/area2/lamp.h"
#include "game/stages/area2/tv/flags.h"
#include "game/stages/area2/vendingMachine/flags.h"

#include <fmt/core.h>

namespace game::area2 {

/// The wardroom. It shows what has been done in each of its close-ups, and the capsule when it
/// stands at station C (on the left) or D (on the right).
class Wardroom : public StageScript {
public:
    void onBuild() override {
        enterArea("area2");
        script<Tamsel>().sayLine("tamselArea2");
        restoreDiver();
        restoreCamera();
        restoreHatch();
        prop("paperCutout").setVisible(isSet(paperPlaced));
        jitterLamp(stage());
        restoreStatic();
        restoreTubes();
        restoreVendingMachine();
        restoreTapeOnTelevision();
        blinkBatteryLight(stage());
        props("playButton").hide();
        props("playLight").hide();

        onClick("hatch", [] {
            changeStage(isSet(wheelTurned) ? "area2-floorHatch-open" : "area2-floorHatch");
        });
        onClick("diver", [this] { renameDiver(); });
    }

private:
    static constexpr Flag<std::string> diverName{"area2", "diverName"};
    static constexpr Flag<std::string> diverDescription{"area2", "diverDescription"};
    static constexpr Duration glowBeat = 500ms;
    static constexpr Duration tapeFrameTime = 1s;
    static constexpr int tapeFrames = 3;

    void restoreDiver() {
        const std::string name = get(diverName);
        if (name.empty()) return;
        prop("diver").setName(name);
        prop("diver").setDescription(get(diverDescription));
    }

    /// The description that the data gives shows first; every later look gets the second.
    void renameDiver() {
        const std::string name = "|ex-diver|";
        const std::string description = "|Looks like they might be pining for the fjords.|";
        prop("diver").setName(name);
        prop("diver").setDescription(description);
        set(diverName, name);
        set(diverDescription, description);
    }

    void restoreCamera() {
        const bool isThere = !hasPickedUp("cctvCamera");
        prop("cameraUnplugged").setVisible(isThere && isSet(cameraUnplugged));
        prop("cameraPluggedIn").setVisible(isThere && !isSet(cameraUnplugged));
        prop("cameraTaken").setVisible(!isThere);
    }

    void restoreHatch() {
        const bool isOpen = isSet(wheelTurned);
        // Once open, the wheel stands up with the lid.
        prop("wheel").setVisible(isSet(wheelPlaced) && !isOpen);
        prop("hatchOpen").setVisible(isOpen);
        prop("hatchLid").setVisible(isOpen);
        if (isOpen) prop("hatch").setVerb("lookDown");
    }

    /// Only the static that suits the hatch is shown, and it never stands still.
    void restoreStatic() {
        for (Prop& clue : props("clueAnim")) {
            clue.as<Animation>().pause();
            clue.hide();
        }
        const bool isOpen = isSet(wheelTurned);
        for (const auto& [id, isWanted] :
             {std::pair{"staticAnim", !isOpen}, std::pair{"staticAnimHatchOpen", isOpen}}) {
            Animation& snow = prop<Animation>(id);
            const bool shows = isWanted && !isSet(clueRevealed);
            shows ? snow.resume() : snow.pause();
            snow.setVisible(shows);
        }
        if (!isSet(clueRevealed)) return;
        for (Prop& clue : props("clueAnim")) {
            clue.as<Animation>().resume();
            clue.show();
        }
    }

    void restoreTubes() {
        for (const auto* side : {"left", "right"}) {
            for (const auto* kind : {"Capsule", "Glowsticks", "Glow"}) {
                prop(fmt::format("{}Tube{}", side, kind)).hide();
            }
        }
        const std::string side = sideOfCapsule();
        if (side.empty()) return;
        const bool hasGlowsticks = script<Capsule>().areGlowsticksInCapsule();
        prop(side + (hasGlowsticks ? "TubeGlowsticks" : "TubeCapsule")).show();
        blinkGlow(false);
    }

    /// "left" for station C, "right" for D, and nothing for any other.
    std::string sideOfCapsule() {
        Capsule& capsule = script<Capsule>();
        if (capsule.isAt("c")) return "left";
        if (capsule.isAt("d")) return "right";
        return {};
    }

    void blinkGlow(bool isLit) {
        const std::string side = sideOfCapsule();
        if (side.empty()) return;
        prop(side + "TubeGlow").setVisible(isLit);
        after(glowBeat, [this, isLit] { blinkGlow(!isLit); });
    }

    void restoreVendingMachine() {
        const bool isSolved = isSet(vendingMachineComplete);
        prop("vendingLightOn").setVisible(isSolved);
        prop("vendingFloppyDisks").setVisible(isSolved && !hasPickedUp("disk6"));
    }

    void restoreTapeOnTelevision() {
        for (int frame = 1; frame <= tapeFrames; ++frame) {
            for (const auto* suffix : {"", "HatchOpen"}) {
                prop(fmt::format("tvAnim{}{}", frame, suffix)).hide();
            }
        }
        if (!isSet(clueRevealed)) return;
        showNextTapeFrame(randomInRange(0, tapeFrames - 1));
    }

    /// The frames follow 1, 2, 3, 1... one a second, from a random one.
    void showNextTapeFrame(int shown) {
        if (shown > 0) tapeFrame(shown).hide();
        const int next = shown % tapeFrames + 1;
        tapeFrame(next).show();
        after(tapeFrameTime, [this, next] { showNextTapeFrame(next); });
    }

    Prop& tapeFrame(int frame) const {
        return prop(fmt::format("tvAnim{}{}", frame, isSet(wheelTurned) ? "HatchOpen" : ""));
    }
};

} // namespace game::area2
