#pragma once

#include "engine/base/json_fwd.h"
#include "zarn/libs/utilities/save_file.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Pondrel {

class SaveSet;

struct ItemRecord {
    /// When the item was first picked up, in seconds since the epoch.
    std::int64_t time = 0;
    /// 0 for an item that was picked up and is no longer held.
    int count = 0;

    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

/// Which items a player has picked up and how many of each are held, kept in one file. Nothing is
/// written until `save`.
class ItemStore {
public:
    using Items = std::map<std::string, ItemRecord, std::less<>>;

    explicit ItemStore(std::string name);

    void init() { load(); }
    const std::string& name() const { return _name; }

    void pickupItem(std::string_view id, int amount = 1);
    /// With `remove`, the store also forgets that the item was ever picked up.
    void dropItem(std::string_view id, int amount = 1, bool remove = false);
    bool hasItemBeenPickedUp(std::string_view id) const { return _items.contains(id); }
    bool isItemCurrentlyHeld(std::string_view id) const { return countItem(id) > 0; }
    int countItem(std::string_view id) const;
    int countItems() const;
    /// The items that are held.
    Items getItems() const;
    /// Their ids, in the order they were first picked up, to the second.
    std::vector<std::string> getItemList() const;
    void reset() { _items.clear(); }

    std::string exportItems() const;
    /// Takes an export, in Base64 or plain JSON; false, with nothing changed, when it is not one.
    /// Plain JSON turns the encoding off for good, and the file follows at the next save: from
    /// then on only plain JSON is taken.
    bool importItems(std::string_view text);
    bool canImport(std::string_view text) const;
    void importItems(Items items) { _items = std::move(items); }

    /// False when the file could not be written, in which case it is as it was.
    bool save();
    /// Puts the file into a set that is written together; it is then written when the set is.
    bool save(SaveSet& set);
    /// Changes nothing when there is no file. One that does not decode is set aside, and loads as
    /// no items.
    void load();
    bool isLoaded() const { return _isLoaded; }

    /// These two save, and answer as `save` does.
    bool disableEncoding();
    bool enableEncoding();
    bool isEncodingDisabled() const { return _isEncodingDisabled; }

private:
    engine::Json decode(std::string_view text) const;

    std::string _name;
    SaveFile _file;
    Items _items;
    bool _isLoaded = false;
    bool _isEncodingDisabled = false;
};

} // namespace Pondrel
