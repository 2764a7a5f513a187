/*
 * Loads the inventory's configuration once, on construction, into items, image sheets and
 * combinations, and afterwards answers lookups and makes icons from them. The readers fill in
 * defaults first and then let the record override them, so a sparse record still gives a usable
 * item. An item refers to its sheet by name, and the name is looked up only when an icon is made;
 * a wrong one therefore loads quietly and is reported by `newIcon`.
 */
#include "zarn/inventory/item_catalogue.h"

#include "engine/base/diagnostics.h"
#include "engine/display/display.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/props/sheet_table.h"

#include <algorithm>

namespace adventure {
namespace {

namespace json = engine::json;
using Names = std::vector<std::string>;

constexpr Duration iconAnimationTime = 500ms;

// Flyer names are derived from the id. For an item "map", a single text gives "inventoryItem-map",
// while a list of two gives "inventoryItem-map-1" and "inventoryItem-map-2". A list of one still
// gets its number.
Names pagesOf(const std::string& id, const Json& examine) {
    const std::string name = "inventoryItem-" + id;
    if (examine.is_string()) return {name};
    Names pages;
    for (std::size_t page = 1; page <= json::elements(examine).size(); ++page) {
        pages.push_back(name + "-" + std::to_string(page));
    }
    return pages;
}

Item readItem(const std::string& id, const Json& record, const std::string& defaultPrefix) {
    // An item without a name of its own is shown by its id.
    Item item{.id = id,
              .name = id,
              .text = readMessages(json::at(record, "text")),
              .prefix = defaultPrefix,
              .pages = pagesOf(id, json::at(record, "examine"))};
    json::read(record, "name", item.name);
    json::read(record, "prefix", item.prefix);
    // The same key may hold one sound or a list of them: this line takes the single one, the next
    // the list.
    if (auto sound = json::get<std::string>(record, "sound")) item.sounds = {*sound};
    json::read(record, "sound", item.sounds);
    json::read(record, "imagesheet", item.imagesheet);
    // A single "frame" is a short form; "frames" overrides it when both are given.
    if (const auto frame = json::get<int>(record, "frame")) item.frames = {*frame};
    json::read(record, "frames", item.frames);
    json::read(record, "canStillBeUsedAfterExamine", item.canStillBeUsedAfterExamine);
    json::read(record, "cantBeUsedOnProps", item.cantBeUsedOnProps);
    json::read(record, "isMagnifier", item.isMagnifier);
    if (const Json& group = json::at(record, "flyerGroup"); group.is_object()) {
        item.flyerGroup = Item::FlyerGroup{};
        json::read(group, "name", item.flyerGroup->name);
        json::read(group, "drop", item.flyerGroup->drop);
    }
    return item;
}

std::optional<Combination> readCombination(const Json& record) {
    Names pair;
    json::read(record, "items", pair);
    // A rule needs two items, and one with fewer is skipped. Names after the second are ignored.
    if (pair.size() < 2) return std::nullopt;

    Combination rule{
        .first = pair[0], .second = pair[1], .text = readMessages(json::at(record, "text"))};
    json::read(record, "auto", rule.isAutomatic);
    json::read(record, "pickup", rule.pickup);
    json::read(record, "drop", rule.drop);
    // Both items are kept unless the record has a "keep" list; then whichever it leaves out is
    // used up. For rope and hook with only hook kept, rope is added to the drops.
    Names kept = pair;
    json::read(record, "keep", kept);
    for (const std::string& id : {rule.first, rule.second}) {
        // Looking in the drops as well avoids listing an item twice, whether the record already
        // drops it or both names are the same.
        if (std::ranges::count(kept, id) + std::ranges::count(rule.drop, id) == 0) {
            rule.drop.push_back(id);
        }
    }
    return rule;
}

} // namespace

ItemCatalogue::ItemCatalogue() {
    const Json config = readConfig("inventory");
    json::read(config, "initialItems", initialItems);
    json::read(json::at(config, "sounds"), "invalidUse", invalidUseSounds);
    json::read(json::at(config, "captions"), "invalidUse", invalidUseCaptions);
    json::read(config, "font", font);
    json::read(config, "draggingMargin", draggingMargin);

    for (const auto& [name, sheet] : json::members(json::at(config, "imagesheets"))) {
        _sheets[name] = readImageSheet(json::get<std::string>(sheet, "path").value_or(""), sheet);
    }
    const std::string prefix = json::get<std::string>(config, "defaultPrefix").value_or("");
    for (const auto& [id, record] : json::members(json::at(config, "items"))) {
        registerItem(readItem(id, record, prefix));
    }
    for (const Json& record : json::elements(json::at(config, "combinations"))) {
        if (auto rule = readCombination(record)) combinations.push_back(std::move(*rule));
    }
}

// Registering an id again overwrites its entry in place, so pointers to the item stay good and see
// the new contents.
void ItemCatalogue::registerItem(Item item) {
    Item& entry = _items[item.id];
    entry = std::move(item);
}

// Entries of a map do not move when others are added, which is why icons and the selection can
// hold on to these pointers.
const Item* ItemCatalogue::getItem(std::string_view id) const {
    const auto found = _items.find(id);
    return found == _items.end() ? nullptr : &found->second;
}

Handle<engine::Shape> ItemCatalogue::newIcon(const Handle<engine::Group>& parent, const Item& item,
                                             double side) const {
    // An item without frames is allowed to have no picture, so this is not reported, unlike an
    // unknown sheet below.
    if (item.frames.empty()) return {};
    const auto sheet = _sheets.find(item.imagesheet);
    if (sheet == _sheets.end()) {
        platform().diagnostics().reportMissing("item sheet", item.imagesheet);
        return {};
    }
    const auto icon = display().newSprite(parent, sheet->second,
                                          {.frames = item.frames, .time = iconAnimationTime});
    icon->setSize({side, side});
    if (item.frames.size() > 1) icon->play();
    zarn->applyModeFilter(icon);
    return icon;
}

} // namespace adventure
