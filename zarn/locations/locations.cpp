/*
 * Tracks which area the player is in, which of its locations are unlocked and which have been
 * visited, and carries out travel between them. An area is entered by a short timer, which
 * registers its locations; update then unlocks those that the player has earned, and the map or
 * the terminal can act on them. The lasting state is copied into flags, from which onLoad restores
 * it. Lookups by findRegistered cover the current area alone, so unlocking, locking and travel
 * ignore the ids of other areas.
 */
#include "zarn/locations/locations.h"

#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/libs/timer/timer.h"
#include "zarn/locations/map_screen.h"
#include "zarn/messages/messages.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::settings;
using IDs = std::set<std::string>;

// The area to enter again when a slot is loaded.
constexpr Flag<std::string> currentArea{"locations-currentArea"};
// Compared with the area being entered, to tell a move to another area from a return to the same
// one.
constexpr Flag<std::string> previousArea{"locations-previousArea"};
constexpr Flag<std::vector<std::string>> unlockedLocations{"locations-unlockedLocations"};
constexpr Flag<IDs> visitedLocations{"locations-visitedLocations"};
constexpr Flag<IDs> visitedAreas{"locations-visitedAreas"};

// A pending entry is cancelled by this name.
constexpr const char* entryTimer = "setArea";
constexpr Duration entryDelay = 50ms;
/// The usual chime makes room for a location's own sound.
constexpr double chimeVolumeUnderSound = 0.25;

IDs visited(const Flag<IDs>& flag) {
    return zarn->flags().get(flag).value_or(IDs());
}

// The flag holds the whole set, so it is read, extended and written back. Marking an id twice
// changes nothing.
void markVisited(const Flag<IDs>& flag, const std::string& id) {
    IDs ids = visited(flag);
    ids.insert(id);
    zarn->flags().set(flag, ids);
}

/// The console limits how often a game may write.
void saveUnlessOnConsole() {
    if (!Pondrel::device().isConsole()) zarn->save();
}

} // namespace

Locations::Locations()
    : _config(LocationsConfig::read()), _map(std::make_unique<MapScreen>(*this, _config.map)) {
    registerCommands();
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

// Defined where MapScreen is a complete type, which deleting it through the unique_ptr needs.
Locations::~Locations() = default;

void Locations::registerCommands() {
    using Pondrel::Arguments;
    const auto unlock = [this](const Arguments& given) {
        unlockLocation(given.text(0),
                       {.silent = given.flag(1) == true, .force = given.flag(2) == true});
    };
    const auto lock = [this](const Arguments& given) { lockLocation(given.text(0)); };
    Pondrel::terminal().registerCommand(_owner, "unlockLocation", unlock, "Unlock a location.");
    Pondrel::terminal().registerCommand(_owner, "lockLocation", lock, "Lock a location.");
}

void Locations::onLoad() {
    // This must come before the entry is scheduled, as it cancels the entry timer.
    forgetSlot();
    if (const auto area = zarn->flags().get(currentArea)) scheduleEntry(*area, /*isFromLoad=*/true);
    // The entry runs only after its delay, so the unlocked list is back in place before enterArea
    // looks at it.
    if (const auto ids = zarn->flags().get(unlockedLocations)) _unlocked = *ids;
}

void Locations::reset() {
    close();
    forgetSlot();
}

void Locations::forgetSlot() {
    // An entry still waiting would otherwise put the former slot's area into the new one.
    Pondrel::timer().cancel(entryTimer);
    _area = nullptr;
    _location.reset();
    unregisterAllLocations();
    lockAllLocations();
}

void Locations::update(double) {
    _map->update();
    for (const Location& location : _registered) {
        // A location that was locked by hand but is still earned is unlocked again here.
        if (!isLocationUnlocked(location.id) && location.isEarned()) unlockLocation(location.id);
    }
}

void Locations::onZarn(const ZarnEvent& event) {
    if (event.kind == ZarnEvent::Kind::PrePhoto && isOpen()) close();
    if (event.kind != ZarnEvent::Kind::StageLoaded) return;
    // All areas are searched, not just the current one, and a stage that several locations share
    // marks each of them. Sub-stages count here too.
    for (const Area& area : _config.areas) {
        for (const Location& location : area.locations) {
            if (location.hasStage(event.stage)) markVisited(visitedLocations, location.id);
        }
    }
}

void Locations::scheduleEntry(std::string areaID, bool isFromLoad) {
    // The id is kept by value, as the timer runs after the caller has returned. An id that no area
    // has does nothing.
    const auto enter = [this, areaID = std::move(areaID), isFromLoad] {
        if (const Area* area = getAreaFromID(areaID)) enterArea(*area, isFromLoad);
    };
    Pondrel::timer().performWithDelay(_owner, entryDelay, enter, 1, entryTimer);
}

void Locations::enterArea(const Area& area, bool isFromLoad) {
    Flags& flags = zarn->flags();
    // The area before is kept for the comparison at the end, which decides whether areaChanged is
    // emitted.
    const Area* areaBefore = std::exchange(_area, &area);
    _registered = area.locations;
    flags.set(currentArea, area.id);
    markVisited(visitedAreas, area.id);
    // Moving from "town" to "harbour" locks everything again. Without a previous area the fallback
    // is the area itself, so a first entry locks nothing, and neither does loading a slot whose
    // two area flags agree.
    if (flags.get(previousArea).value_or(area.id) != area.id) {
        lockAllLocations();
        flags.set(unlockedLocations, _unlocked);
    }
    flags.set(previousArea, area.id);
    // The save follows the flags above, so that it holds the new area.
    if (settings().isOn("autosaveEnabled") && settings().isOn("autosaveOnSceneChange")) {
        saveUnlessOnConsole();
    }

    // After a load the unlocked list from the slot stands as it was saved, without the defaults
    // being added again.
    if (!isFromLoad) {
        for (const Location& location : area.locations) {
            const bool isHere = location.isPlayerIn();
            if (isHere) _location = location.id;
            if (isHere || location.isUnlockedByDefault)
                unlockLocation(location.id, {.silent = true});
        }
    }
    // Loading has cleared the area before, so this is also emitted when a slot is loaded in the
    // area that was already current.
    if (areaBefore != &area) areaChanged.emit(area.id);
}

std::optional<std::string> Locations::getAreaID() const {
    return _area ? std::optional(_area->id) : std::nullopt;
}

const Area* Locations::getAreaFromID(std::string_view id) const {
    const auto found = std::ranges::find(_config.areas, id, &Area::id);
    return found == _config.areas.end() ? nullptr : &*found;
}

bool Locations::hasAreaBeenVisited(const std::string& id) const {
    return visited(visitedAreas).contains(id);
}

std::optional<std::string> Locations::getLocation() {
    // A location once found is given again without looking at the stage; changeLocation and
    // enterArea can replace it, and forgetSlot clears it. Finding none is not remembered, so the
    // next call searches again.
    if (_location) return _location;
    const auto here = std::ranges::find_if(_registered, &Location::isPlayerIn);
    if (here != _registered.end()) _location = here->id;
    return _location;
}

const Location* Locations::findRegistered(std::string_view id) const {
    // _area is null until an area has been entered, and the empty list stands guard for it. The
    // result points into the configuration rather than the registered copies, so it outlives a
    // change of area.
    return _registered.empty() ? nullptr : _area->find(id);
}

// The current area comes first, so an id used in several areas means the one here.
const Location* Locations::getLocationFromID(std::string_view id) const {
    if (const Location* location = findRegistered(id)) return location;
    for (const Area& area : _config.areas) {
        if (const Location* location = area.find(id)) return location;
    }
    return nullptr;
}

bool Locations::currentlyInLocation(std::string_view id) const {
    const Location* location = findRegistered(id);
    return location && location->isPlayerIn();
}

bool Locations::hasLocationBeenVisited(const std::string& id) const {
    return visited(visitedLocations).contains(id);
}

std::optional<std::string> Locations::isStageInArea(std::string_view stage,
                                                    std::string_view areaID) const {
    const Area* area = getAreaFromID(areaID);
    const Location* location = area ? area->findByStage(stage) : nullptr;
    return location ? std::optional(location->id) : std::nullopt;
}

bool Locations::isStageInLocation(std::string_view stage, std::string_view locationID) const {
    return std::ranges::any_of(_config.areas, [&](const Area& area) {
        // An area without the stage gives nothing, which equals no id.
        return isStageInArea(stage, area.id) == locationID;
    });
}

bool Locations::isLocationUnlocked(std::string_view id) const {
    return std::ranges::find(_unlocked, id) != _unlocked.end();
}

bool Locations::newLocationsAvailable() const {
    return std::ranges::any_of(_registered, [this](const Location& location) {
        // A location without a stage of its own is never counted as new.
        return isLocationUnlocked(location.id) && !location.stage.empty() &&
               !location.hasStageBeenVisited();
    });
}

void Locations::unlockLocation(std::string_view id, UnlockOptions options) {
    const Location* location = findRegistered(id);
    // With force, an id that is already unlocked is added to the list once more and announced
    // again.
    if (!location || (isLocationUnlocked(id) && !options.force)) return;
    // Added before the announcement, so that whoever hears it already finds the location unlocked.
    _unlocked.push_back(location->id);
    if (!options.silent && (options.force || !location->hasStageBeenVisited())) announce(*location);
    // The flag must be set before the save, or the slot would lack the new location.
    zarn->flags().set(unlockedLocations, _unlocked);
    saveUnlessOnConsole();
}

void Locations::announce(const Location& location) {
    locationUnlocked.emit(location);
    zarn->messages().show(location.message);
    zarn->frontend().showPopup("newLocation", {}, {.location = location.id});
    zarn->audio().play("locations-unlock",
                       {.volume = location.unlockSound ? chimeVolumeUnderSound : 1});
    if (location.unlockSound) zarn->audio().play(*location.unlockSound);
}

void Locations::lockLocation(std::string_view id) {
    const auto last = std::find(_unlocked.rbegin(), _unlocked.rend(), id);
    if (!findRegistered(id) || last == _unlocked.rend()) return;
    // A reverse iterator's base lies one past its element, hence the step. In a, b, a the last "a"
    // is at 2 and its base at 3; after next the base is 2. Erasing that leaves a, b, so "a" is
    // still unlocked by its first entry.
    _unlocked.erase(std::next(last).base());
    zarn->flags().set(unlockedLocations, _unlocked);
}

void Locations::onItemExamine(std::string_view item) {
    for (const Location& location : _registered) {
        if (std::ranges::count(location.itemExamineUnlock, item) > 0) unlockLocation(location.id);
    }
}

void Locations::changeLocation(std::string_view id) {
    const Location* location = findRegistered(id);
    // This tidying also happens when the id is unknown or the travel is refused below, so the map
    // closes either way.
    zarn->inventory().deselectCurrentlySelectedItem();
    zarn->flyers().removeAllFlyers();
    close();
    zarn->inventory().show();
    if (!location) return;
    // Sub-stages count as being there, so with this setting on, choosing the location does not
    // lead from a sub-stage back to its main stage.
    if (location->isPlayerIn() && settings().isOn("locationsCurrentLocationJumpingDisabled"))
        return;

    // Set before the stage changes, so that getLocation already names the destination while the
    // change is under way.
    _location = location->id;
    zarn->theatre().changeStage(location->stage);
    markVisited(visitedLocations, location->id);
    locationChanged.emit(location->id);
    // Last, so that the save includes the visit and whatever the listeners changed.
    saveUnlessOnConsole();
}

// Opening, closing and input go straight to the map, which alone holds whether it is open.
void Locations::open() {
    _map->open();
}

void Locations::close() {
    _map->close();
}

bool Locations::isOpen() const {
    return _map->isOpen();
}

bool Locations::input(const PointerInput& input) {
    return _map->input(input);
}

void Locations::button(const Pondrel::ButtonEvent& event) {
    _map->button(event);
}

} // namespace adventure
