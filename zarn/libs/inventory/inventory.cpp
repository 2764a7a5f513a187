/*
 * Looks up item stores by name; the inventory itself answers to its own name and stands in for an
 * unknown one, so a lookup always yields a store.
 */
#include "zarn/libs/inventory/inventory.h"

namespace Pondrel {

ItemStore& Inventory::loadInventory(std::string_view name) {
    if (!inventoryExists(name)) _stores.try_emplace(std::string(name), std::string(name));
    return getInventory(name);
}

ItemStore& Inventory::getInventory(std::string_view name) {
    const auto found = _stores.find(name);
    if (found == _stores.end()) return *this;
    return found->second;
}

bool Inventory::inventoryExists(std::string_view name) const {
    return name == this->name() || _stores.contains(name);
}

} // namespace Pondrel
