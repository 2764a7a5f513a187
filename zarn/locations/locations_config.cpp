/*
 * Turns the locations configuration into typed records: the areas, with their locations sorted by
 * index, and the style of the map. Reading goes from the outside in, with one function to each
 * level, and the keys of the JSON objects become the IDs of areas and locations. Missing areas are
 * reported, but the read still goes on and returns a config.
 */
#include "zarn/locations/locations_config.h"

#include "engine/engine.h"
#include "zarn/config.h"

#include <algorithm>
#include <charconv>

namespace adventure {
namespace {

namespace json = engine::json;

/// It may be written as a string.
int readIndex(const Json& record) {
    // Starts from the number, or 0. Digits in a string then replace it: "12" gives 12, while text
    // that does not begin with a number leaves the value alone, as from_chars writes nothing when
    // it fails.
    int index = json::get<int>(record, "index").value_or(0);
    if (const auto text = json::get<std::string>(record, "index")) {
        std::from_chars(text->data(), text->data() + text->size(), index);
    }
    return index;
}

Location readLocation(const std::string& id, const Json& record) {
    Location location{.id = id, .index = readIndex(record)};
    json::read(record, "stage", location.stage);
    json::read(record, "subStages", location.subStages);
    json::read(record, "thumbnail", location.thumbnail);
    json::read(record, "message", location.message);
    json::read(record, "name", location.name);
    json::read(record, "unlockSound", location.unlockSound);

    // A missing key compares unequal, so a location is locked by default unless the file says
    // "unlocked".
    location.isUnlockedByDefault = json::get<std::string>(record, "default") == "unlocked";
    json::read(record, "itemExamineUnlock", location.itemExamineUnlock);
    json::read(record, "flyerGroupUnlock", location.flyerGroupUnlock);
    json::read(record, "inventoryItemUnlock", location.inventoryItemUnlock);
    // The optional is filled for an array and nothing else, which keeps an empty list distinct
    // from no list.
    if (json::at(record, "inventoryItemsUnlock").is_array()) {
        json::read(record, "inventoryItemsUnlock", location.inventoryItemsUnlock.emplace());
    }
    json::read(record, "flyerUnlock", location.flyerUnlock);
    json::read(record, "stageUnlock", location.stageUnlock);
    return location;
}

Area readArea(const std::string& id, const Json& record) {
    Area area{.id = id};
    json::read(record, "name", area.name);
    for (const auto& [locationID, location] : json::members(json::at(record, "locations"))) {
        area.locations.push_back(readLocation(locationID, location));
    }
    // Equal indices keep the order they were read in. A location without an index counts as 0,
    // ahead of the positive ones.
    std::ranges::stable_sort(area.locations, {}, &Location::index);
    return area;
}

MapStyle readMapStyle(const Json& file) {
    MapStyle style;
    json::read(file, "font", style.font);
    json::read(file, "draggingMargin", style.draggingMargin);
    const Json& thumbnails = json::at(file, "thumbnails");
    json::read(thumbnails, "width", style.thumbnailSize.width);
    json::read(thumbnails, "height", style.thumbnailSize.height);
    json::read(thumbnails, "iconWidth", style.iconSize.width);
    json::read(thumbnails, "iconHeight", style.iconSize.height);
    json::read(thumbnails, "rows", style.rows);
    return style;
}

} // namespace

LocationsConfig LocationsConfig::read() {
    const Json file = readConfig("locations");
    const Json& areas = json::at(file, "areas");
    if (!areas.is_object()) {
        platform().diagnostics().reportMissing("configuration", "locations.cfg areas");
    }

    LocationsConfig config{.map = readMapStyle(file)};
    json::read(file, "disabled", config.disabled);
    for (const auto& [id, area] : json::members(areas)) config.areas.push_back(readArea(id, area));
    return config;
}

} // namespace adventure
