#pragma once

#include "zarn/inventory/inventory_bar.h"

namespace adventure {

/// The item in the player's hand, whether it is being dragged, and the other icon under the
/// pointer. It holds items and not icons, so it outlasts a rebuild of the bar.
class Selection {
public:
    Selection(const ItemCatalogue& catalogue, const InventoryBar& bar)
        : _catalogue(catalogue), _bar(bar) {}

    /// The selected item; null for none.
    const Item* primary() const { return _primary; }
    /// The unselected item under the pointer; null for none.
    const Item* secondary() const { return _secondary; }

    /// Opens the item's pages, if it has any, unless `noExamine` is set.
    void select(const Item& item, bool noExamine = false);
    void deselect();
    /// Deselects without telling anybody.
    void forget();
    void highlight(const Item* item);
    /// Selects the item again on the icons of a rebuilt bar.
    void restore();
    /// The item whose pages were opened last, if they have been opened since this was last asked.
    const Item* takeExaminedItem() { return std::exchange(_examined, nullptr); }

    /// Begins or continues a drag of the selected item, if it is one that can be dragged.
    void dragTo(Point point);
    void endDrag();
    bool isDragged() const { return _dragPoint.has_value(); }
    const std::optional<Point>& dragPoint() const { return _dragPoint; }
    /// The copy of a dragged icon that can leave the bar behind; empty when there is none.
    const Handle<engine::Shape>& floatingIcon() const { return _floatingIcon; }
    /// A drag that goes on makes another.
    void dropFloatingIcon();

private:
    void announce(const Item& item, bool noExamine);
    void showOnIcons() const;

    const ItemCatalogue& _catalogue;
    const InventoryBar& _bar;
    const Item* _primary = nullptr;
    const Item* _secondary = nullptr;
    const Item* _examined = nullptr;
    std::optional<Point> _dragPoint;
    Owned<engine::Shape> _floatingIcon;
};

} // namespace adventure
