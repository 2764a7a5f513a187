/*
 * Shows the galley from two cupboard flags, the switch row and whether it is unlocked, and sends a
 * click on the cabinet to the locked or the open view.
 */
#pragma once

#include "game/stages/area3/kitchen/cupboard/flags.h"
#include "game/stages/area3/quarters.h"

namespace game::area3 {

/// Lusk's galley, with the cupboard and its row of switches.
class Galley : public StageScript {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3"});
        if (isSet(cupboardUnlocked)) prop("cabinet").setVerb("open");
        Quarters::showSwitches(props("switch"), get(currentSequence));
        onClick("cabinet", [] {
            // Read at the click, not when the stage is built.
            if (!isSet(cupboardUnlocked)) return changeStage("area3-kitchen-cupboard");
            changeStage("area3-kitchen-cupboard-open");
            play("area1-cabinetOpen");
        });
    }
};

} // namespace game::area3
