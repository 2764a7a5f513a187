/*
 * Keeps a table of picked-up items in memory and moves it to and from one save file as JSON, in
 * Base64 unless encoding is off. Incoming text passes through `decode` and `readItems`, which
 * accept the table whole or not at all, and outgoing text comes from `exportItems`. The encoding
 * flag ties the two directions together: importing plain JSON turns it off, which changes both
 * what is written and what is accepted next.
 */
#include "zarn/libs/inventory/item_store.h"

#include "engine/base/encoding.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/save_set.h"

namespace Pondrel {
namespace {

using engine::Json;
namespace json = engine::json;

/// Counts come from files, so sums of them are held in range.
int addCounts(std::int64_t a, std::int64_t b) {
    // The sum is made in 64 bits, so two large counts cannot overflow before the clamp: 2147483000
    // + 1000 gives 2147483646.
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, 0, std::numeric_limits<int>::max() - 1));
}

template <typename Number>
bool isAbsentOr(const Json& value) {
    // A missing field is fine and keeps its default, but one of the wrong type makes `readItems`
    // refuse the whole table.
    return value.is_null() || json::as<Number>(value).has_value();
}

std::optional<ItemStore::Items> readItems(const Json& records) {
    if (!Utilities::isKeyedTable(records)) return std::nullopt;
    ItemStore::Items items;
    for (const auto& [id, record] : json::members(records)) {
        if (!record.is_object() || !isAbsentOr<std::int64_t>(json::at(record, "time")) ||
            !isAbsentOr<int>(json::at(record, "count"))) {
            return std::nullopt;
        }
        // Indexing creates the record even when both fields are absent, so an id with an empty
        // object loads as picked up but not held.
        json::read(record, "time", items[id].time);
        json::read(record, "count", items[id].count);
    }
    return items;
}

} // namespace

ItemStore::ItemStore(std::string name)
    : _name(std::move(name)), _file(_name + ".pondrelInventory") {}

void ItemStore::pickupItem(std::string_view id, int amount) {
    const ItemRecord first{.time = platform().clock().unixTime()};
    // An existing record keeps its time, since `try_emplace` ignores `first` when the id is known.
    ItemRecord& record = _items.try_emplace(std::string(id), first).first->second;
    record.count = addCounts(record.count, amount);
}

void ItemStore::dropItem(std::string_view id, int amount, bool remove) {
    const auto item = _items.find(id);
    if (item == _items.end()) return;
    int& count = item->second.count;
    // Holding 3 and dropping 5 gives 0, not -2. The amount is widened before it is negated,
    // because the lowest int has no positive counterpart.
    if (count > 0) count = addCounts(count, -std::int64_t{amount});
    if (remove) _items.erase(item);
}

int ItemStore::countItem(std::string_view id) const {
    const auto item = _items.find(id);
    return item == _items.end() ? 0 : item->second.count;
}

int ItemStore::countItems() const {
    int total = 0;
    for (const auto& [id, record] : getItems()) total = addCounts(total, record.count);
    return total;
}

ItemStore::Items ItemStore::getItems() const {
    Items held = _items;
    std::erase_if(held, [](const auto& item) { return item.second.count <= 0; });
    return held;
}

std::vector<std::string> ItemStore::getItemList() const {
    std::vector<std::string> ids;
    for (const auto& [id, record] : getItems()) ids.push_back(id);
    // Ids arrive in the map's order, and the stable sort keeps that order for items picked up in
    // the same second.
    std::ranges::stable_sort(ids, {}, [this](const std::string& id) { return _items.at(id).time; });
    return ids;
}

std::string ItemStore::exportItems() const {
    Json records = Json::object();
    // Records with a count of 0 are written too, or a reload would forget that those items were
    // ever picked up.
    for (const auto& [id, item] : _items)
        records[id] = {{"time", item.time}, {"count", item.count}};
    const std::string text = json::write(records);
    return _isEncodingDisabled ? text : engine::encodeBase64(text);
}

Json ItemStore::decode(std::string_view text) const {
    // A store that has gone over to plain JSON reads nothing else.
    return _isEncodingDisabled ? Utilities::jsonDecode(text) : Utilities::decodeSavedText(text);
}

bool ItemStore::canImport(std::string_view text) const {
    return readItems(decode(text)).has_value();
}

bool ItemStore::importItems(std::string_view text) {
    auto items = readItems(decode(text));
    if (!items) return false;
    _items = std::move(*items);
    // The file follows with the next save, which for a slot writes the flags in the same breath.
    if (!engine::decodeBase64(text)) _isEncodingDisabled = true;
    return true;
}

bool ItemStore::save() {
    // As a set of one file, for the reason that the data containers give.
    SaveSet alone(_name);
    return alone.add(_file, exportItems()) && alone.write();
}

bool ItemStore::save(SaveSet& set) {
    return set.add(_file, exportItems());
}

void ItemStore::load() {
    const auto contents = _file.read();
    // Leaving here also keeps `isLoaded` as it was.
    if (!contents) return;
    reset();
    // Taken before the import, which may turn the flag off; comparing the two below detects that
    // change.
    const bool wasEncoded = !_isEncodingDisabled;
    if (!contents->empty() && !importItems(*contents)) _file.setAside();
    _isLoaded = true;
    // A file of plain JSON is written again in this store's own form of it.
    if (wasEncoded && _isEncodingDisabled && !save()) {
        engine::logWarning("{} could not be written: {}", _name, _file.failure());
    }
}

bool ItemStore::disableEncoding() {
    _isEncodingDisabled = true;
    return save();
}

bool ItemStore::enableEncoding() {
    _isEncodingDisabled = false;
    return save();
}

} // namespace Pondrel
