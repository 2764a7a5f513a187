#pragma once

#include "zarn/inventory/item_catalogue.h"

namespace adventure {

/// One item's tile in the bar. It goes with the group that it was made in.
class InventoryIcon {
public:
    enum class Look { Plain, Highlighted, Selected };

    InventoryIcon(const Handle<engine::Group>& parent, const ItemCatalogue& catalogue,
                  const Item& item, Point home, double side);

    const Item& item() const { return *_item; }
    const Handle<engine::Group>& visual() const { return _visual; }
    /// The item's picture, which leaves the tile while it is dragged.
    const Handle<engine::Shape>& picture() const { return _picture; }
    /// The tile's own square, wherever its picture has been dragged to.
    Bounds bounds() const { return _back->contentBounds(); }

    void setLook(Look look) const;
    /// Takes the picture off the tile to a point of the screen; with none, out of sight.
    void lift(std::optional<Point> point) const;
    void putBack() const;

private:
    const Item* _item;
    Handle<engine::Group> _visual;
    Handle<engine::Shape> _back;
    Handle<engine::Shape> _picture;
};

} // namespace adventure
