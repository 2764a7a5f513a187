#pragma once

#include "zarn/inventory/action_phrase.h"
#include "zarn/inventory/inventory.h"
#include "zarn/inventory/item_pointer.h"

namespace Pondrel {
class ItemStore;
}

namespace adventure {

/// What an Inventory is made of, kept out of a header that most of the game includes.
struct Inventory::Parts {
    ItemCatalogue catalogue;
    /// The slot's items; null until a slot is loaded.
    Pondrel::ItemStore* store = nullptr;

    PickupPopup popup{catalogue};
    InventoryBar bar{catalogue};
    Selection selection{catalogue, bar};
    BarControls controls{bar, selection};
    ItemPointer pointer{catalogue, bar, controls, selection, popup};
    ActionPhrase phrase{catalogue, bar, selection};
    /// While a photo is being taken: whether the bar was visible before.
    std::optional<bool> wasVisible;

    /// For timers that must not fire in another slot.
    Owner slotOwner;
    Owner owner;
};

} // namespace adventure
