#pragma once

#include "zarn/libs/inventory/item_store.h"

namespace Pondrel {

/// Makes item stores and finds them by name; they last as long as it does. It is itself the
/// primary store, "pondrel".
class Inventory : public ItemStore {
public:
    Inventory() : ItemStore("pondrel") {}

    /// The store of that name, made if need be. Its file is not read until its `load`.
    ItemStore& loadInventory(std::string_view name);
    /// The primary store when none of that name has been made.
    ItemStore& getInventory(std::string_view name = {});
    bool inventoryExists(std::string_view name) const;

private:
    std::map<std::string, ItemStore, std::less<>> _stores;
};

Inventory& inventory();

} // namespace Pondrel
