/*
 * Answers questions about a location from the state of the theatre, inventory and flyers at the
 * moment of the call, and looks locations up within an area. Nothing is remembered here, so an
 * answer can change between calls.
 */
#include "zarn/locations/location.h"

#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/inventory/inventory.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {

bool Location::hasStage(std::string_view stageName) const {
    return stage == stageName || std::ranges::find(subStages, stageName) != subStages.end();
}

bool Location::isPlayerIn() const {
    const Stage* current = zarn->theatre().getCurrentStage();
    return current && hasStage(current->getName());
}

bool Location::hasStageBeenVisited() const {
    return zarn->theatre().hasStageBeenVisited(stage);
}

bool Location::isEarned() const {
    const auto wasPickedUp = [](const std::string& item) {
        return zarn->inventory().hasItemBeenPickedUp(item);
    };
    if (flyerGroupUnlock && zarn->flyers().groups().isGroupLocked(*flyerGroupUnlock)) return true;
    if (inventoryItemUnlock && wasPickedUp(*inventoryItemUnlock)) return true;
    // A location with a list of items is decided here, and the conditions below are not reached.
    // An empty list counts as complete.
    if (inventoryItemsUnlock) return std::ranges::all_of(*inventoryItemsUnlock, wasPickedUp);
    if (flyerUnlock && zarn->flyers().isFlyerVisible(*flyerUnlock)) return true;
    return stageUnlock && zarn->theatre().hasStageBeenVisited(*stageUnlock);
}

// The pointer leads into the area's own list and holds while that list is unchanged.
const Location* Area::find(std::string_view locationID) const {
    const auto found = std::ranges::find(locations, locationID, &Location::id);
    return found == locations.end() ? nullptr : &*found;
}

// When locations share a stage, the first in the list is given.
const Location* Area::findByStage(std::string_view stageName) const {
    const auto found = std::ranges::find_if(
        locations, [&](const Location& location) { return location.hasStage(stageName); });
    return found == locations.end() ? nullptr : &*found;
}

} // namespace adventure
