#pragma once

#include "engine/base/signal.h"
#include "zarn/locations/locations_config.h"
#include "zarn/pointer_input.h"

#include <memory>
#include <span>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

class MapScreen;
struct ZarnEvent;

struct UnlockOptions {
    /// No caption, popup or sound.
    bool silent = false;
    /// Even if it is unlocked already, or the player has been there.
    bool force = false;
};

/// Knows the areas and their locations, which of them this slot has unlocked and visited, and has
/// the map that travels between them. Only the current area's locations can be unlocked.
class Locations {
public:
    Locations();
    ~Locations();
    /// Another slot has become current.
    void onLoad();
    void reset();
    void update(double dt);

    // Areas
    /// Takes effect 50 ms later, unless it is called again by then.
    void setArea(std::string_view id) { scheduleEntry(std::string(id), /*isFromLoad=*/false); }
    /// Every pointer from here is null for none, and lasts as long as the game.
    const Area* getArea() const { return _area; }
    std::optional<std::string> getAreaID() const;
    const Area* getAreaFromID(std::string_view id) const;
    bool hasAreaBeenVisited(const std::string& id) const;

    // Locations
    /// The ID of the last one that the player was known to be in.
    std::optional<std::string> getLocation();
    /// Looks in the current area first, then in the others.
    const Location* getLocationFromID(std::string_view id) const;
    bool currentlyInLocation(std::string_view id) const;
    bool hasLocationBeenVisited(const std::string& id) const;
    /// The ID of the area's location that has the stage.
    std::optional<std::string> isStageInArea(std::string_view stage, std::string_view areaID) const;
    bool isStageInLocation(std::string_view stage, std::string_view locationID) const;

    // Unlocking
    std::span<const Location> registeredLocations() const { return _registered; }
    void unregisterAllLocations() { _registered = {}; }
    int countAvailable() const { return static_cast<int>(_unlocked.size()); }
    bool isLocationUnlocked(std::string_view id) const;
    /// Whether an unlocked location has yet to be visited.
    bool newLocationsAvailable() const;
    void unlockLocation(std::string_view id, UnlockOptions options = {});
    void lockLocation(std::string_view id);
    /// Leaves the slot's flag as it is.
    void lockAllLocations() { _unlocked.clear(); }
    void onItemExamine(std::string_view item);

    // The map
    bool disabled() const { return _config.disabled; }
    /// Refused under the menu and on a chapter's card.
    void open();
    /// Shows the HUD, even if the map was not open.
    void close();
    bool isOpen() const;
    bool input(const PointerInput& input);
    void button(const Pondrel::ButtonEvent& event);
    MapScreen& map() { return *_map; }
    /// Closes the map and travels.
    void changeLocation(std::string_view id);

    engine::Signal<Location> locationUnlocked;
    /// These two carry the ID; the second is sent for travel by the map.
    engine::Signal<std::string> areaChanged;
    engine::Signal<std::string> locationChanged;

private:
    void registerCommands();
    void onZarn(const ZarnEvent& event);
    void forgetSlot();
    void scheduleEntry(std::string areaID, bool isFromLoad);
    void enterArea(const Area& area, bool isFromLoad);
    const Location* findRegistered(std::string_view id) const;
    void announce(const Location& location);

    const LocationsConfig _config;
    const Area* _area = nullptr;
    std::optional<std::string> _location;
    std::span<const Location> _registered;
    /// In the order they were unlocked.
    std::vector<std::string> _unlocked;
    std::unique_ptr<MapScreen> _map;
    Owner _owner;
};

} // namespace adventure
