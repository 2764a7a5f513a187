#pragma once

#include "engine/display/group.h"
#include "engine/display/sprite.h"
#include "zarn/inventory/item.h"
#include "zarn/types.h"

#include <map>

namespace adventure {

/// The contents of inventory.cfg: every item there is, its picture, and how items combine.
class ItemCatalogue {
public:
    using Items = std::map<std::string, Item, std::less<>>;

    ItemCatalogue();

    void registerItem(Item item);
    /// Null when there is no such item.
    const Item* getItem(std::string_view id) const;
    const Items& getItems() const { return _items; }

    /// The item's icon, playing if it is animated; empty when it names no frame.
    Handle<engine::Shape> newIcon(const Handle<engine::Group>& parent, const Item& item,
                                  double side) const;

    std::vector<Combination> combinations;
    /// Given silently whenever a slot is loaded or reset.
    std::vector<std::string> initialItems;
    std::vector<std::string> invalidUseSounds;
    /// One is said when an item is used where it does nothing, for those who cannot hear the sound.
    std::vector<std::string> invalidUseCaptions;
    /// The font key of the action phrase.
    std::string font;
    /// How far a press must travel before it is a drag.
    double draggingMargin = 0;

private:
    Items _items;
    std::map<std::string, engine::ImageSheet, std::less<>> _sheets;
};

} // namespace adventure
