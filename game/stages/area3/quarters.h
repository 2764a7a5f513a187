#pragma once

#include "game/scripts/capsule.h"
#include "game/scripts/lamps.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area3/caption_pulse.h"
#include "game/stages/area3/corridor/flags.h"
#include "game/stages/area3/kitchen/cupboard/flags.h"

namespace game::area3 {

/// The wardroom of the quarters. It does nothing itself: it shows the arcade, the monitor, the
/// doors, the tubes and the galley's switches as the rest of the area has left them.
class Quarters : public ArcadeView {
public:
    void onBuild() override {
        enterArea("area3");
        script<Tamsel>().sayLine("tamselArea3");
        showMonitor();
        pulseCaptions();
        prop("leftDoorOpen").setVisible(isSet(cogPuzzleComplete));
        prop("rightDoorOpen").setVisible(isSet(cryptexPuzzleComplete));
        showCapsules();
        prop("arcadeHatchLit").setVisible(isSet(arcadeComplete) && !hasPickedUp("key2"));
        showSwitches(props("switch"), get(currentSequence));
    }

    /// The cabinet takes its token from across the room as well as up close.
    bool onItemUse(std::string_view item, Prop& prop, const PointerInput&) override {
        return prop.is("arcadeCabinet") && payWithToken(item);
    }

    /// Lights each switch seen from afar as the cupboard's own stands.
    static void showSwitches(const PropList& switches, const Switches& states) {
        for (Prop& lever : switches) {
            const int index = lever.index();
            lever.setLit(index >= 1 && index <= static_cast<int>(states.size()) &&
                         states[static_cast<std::size_t>(index - 1)]);
        }
    }

private:
    /// Its camera is on the wardroom ceiling until it is taken down, and over the mobile once it
    /// is put up again.
    void showMonitor() {
        prop("off").setVisible(hasPickedUp("cctvCamera"));
        prop("perspectiveClue").setVisible(isSet(cameraPlaced));
    }

    void showCapsules() {
        for (const std::string_view station : {"tubeE", "tubeF"}) {
            props(std::string(station) + "Capsule").hide();
            props(std::string(station) + "Glowsticks").hide();
            props(std::string(station) + "Glow").hide();
        }
        Capsule& capsule = script<Capsule>();
        for (const auto& [letter, station] : {std::pair{"e", "tubeE"}, std::pair{"f", "tubeF"}}) {
            if (!capsule.isAt(letter)) continue;
            const std::string name = station;
            prop(name + (capsule.areGlowsticksInCapsule() ? "Glowsticks" : "Capsule")).show();
            blink(stage(), [this, letter, name](bool isLit) {
                prop(name + "Glow").setVisible(isLit && script<Capsule>().isAt(letter));
            });
        }
    }
};

} // namespace game::area3
