#pragma once

#include "game/scripts/capsule.h"
#include "game/scripts/lamps.h"
#include "game/stages/area1/corridor/flags.h"

namespace game::area1 {

/// What the corridor and its reverse view share: the key box, chained or, once cut free, open; the
/// stores panel, open once solved; station B with the capsule if it stands there, the dictaphone's
/// battery, and a loose cable that bites whoever touches it.
class CorridorWalls : public StageScript {
protected:
    void buildWalls() {
        prop("chain").setVisible(!isSet(chainRemoved));
        prop("cabinetOpen").setVisible(isSet(chainRemoved));
        prop("panelOpen").setVisible(isSet(gridUnlocked));
        showCapsule();
        blinkBatteryLight(stage());
        onClick("cabinet", [] {
            changeStage(isSet(chainRemoved) ? "area1-corridor-keyBox"
                                            : "area1-corridor-keyBox-locked");
        });
        onClick("panel", [] {
            changeStage(isSet(gridUnlocked) ? "area1-corridor-gridPuzzle-open"
                                            : "area1-corridor-gridPuzzle");
        });
        onClick("sparks", [this] {
            say("|Ouch, stupid electricity!|");
            stage().effects().flash({}, 500ms, Rgba{1, 0, 0, 0.25});
            cry();
        });
    }

    /// What the player hears of a shock, after the caption and the flash.
    virtual void cry() = 0;

    static Pondrel::PlayOptions zapPitch() { return {.pitch = randomInRange(90, 150) * 0.01}; }

private:
    void showCapsule() {
        props("capsule").hide();
        props("glowsticks").hide();
        props("glow").hide();
        Capsule& capsule = script<Capsule>();
        if (!capsule.isAt("b")) return;
        prop(capsule.areGlowsticksInCapsule() ? "glowsticks" : "capsule").show();
        blink(stage(), shownWhenLit(props("glow")));
    }
};

} // namespace game::area1
