#pragma once

#include "game/scripts/puzzle.h"
#include "zarn/inventory/inventory.h"

namespace game::area1 {

/// A close-up of something on a wall of the corridor, which goes back to whichever view of the
/// corridor the player came from.
class CorridorCloseUp : public Puzzle {
protected:
    void enterFromCorridor() {
        enterArea("area1", BackTo{cameFrom(reverseView) ? reverseView : frontView});
    }

    /// The two disks that the prop "disks" shows, picked up together.
    void takeDisks(const std::string& first, const std::string& second) {
        zarn->inventory().pickupItem(first, {.silent = true});
        zarn->inventory().pickupItem(second, {.silent = true});
        zarn->inventory().showInventoryIconPopup({first, second});
        prop("disks").hide();
        play("inventory-pickupItem");
        say("|I picked up some disks.|");
    }

    static constexpr std::string_view frontView = "area1-corridor";
    static constexpr std::string_view reverseView = "area1-corridorReverse";
};

/// A close-up whose props look after themselves, such as the dictaphone on the window's ledge.
class CorridorWallCloseUp : public CorridorCloseUp {
public:
    void onBuild() override { enterFromCorridor(); }
};

} // namespace game::area1
