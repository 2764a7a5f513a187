#pragma once

#include "game/stages/area4/flags.h"
#include "game/stages/area4/letterPuzzle/flags.h"

namespace game::area4 {

/// Renwick's tube-spares cabinet, which swings open once, with a clatter, after its lock gives.
class Cabinet : public StageScript {
public:
    void onBuild() override {
        enterArea("area4", BackTo{"area4"});
        prop("open").hide();
        prop("wires").hide();
        if (take(cabinetJustUnlocked)) {
            after(500ms, [this] { open(true); });
        } else if (isSet(cabinetUnlocked)) {
            open(false);
        }
    }

private:
    /// The lock swings away with the door, and with it the way to its close-up.
    void open(bool isHeard) {
        prop("open").show();
        prop("lock").hide();
        prop("wires").setVisible(!hasPickedUp("wire1"));
        if (isHeard) play("area1-cabinetOpen");
    }
};

} // namespace game::area4
