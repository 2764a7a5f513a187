#pragma once

#include "zarn/inventory/inventory_icon.h"

namespace adventure {

/// The rows of icons that slide up from the bottom of the screen: their layout and movement.
class InventoryBar {
public:
    /// The navigation section of the icons, and of all that can be reached while the bar is open.
    static constexpr const char* section = "inventory";

    explicit InventoryBar(const ItemCatalogue& catalogue);

    /// Builds the icons of these items afresh. They must all be in the catalogue.
    void rebuild(const std::vector<std::string>& ids);
    void slideOpen(bool immediate);
    void slideShut(bool immediate);
    bool isOpen() const { return _isOpen; }
    bool isTransitioning() const { return _isTransitioning; }

    /// Icons are good until the next `rebuild`. The two searches give null for none.
    const std::vector<InventoryIcon>& icons() const { return _icons; }
    const InventoryIcon* find(std::string_view id) const;
    const InventoryIcon* iconAt(Point point) const;
    int itemsPerRow() const { return _itemsPerRow; }

    const Handle<engine::Group>& visual() const { return _visual; }
    Bounds backBounds() const { return _back->contentBounds(); }
    Bounds iconsBounds() const;

private:
    void createBack(double width);
    void slide(double y, double iconsAlpha, const std::string& name, bool immediate);

    const ItemCatalogue& _catalogue;
    Owned<engine::Group> _visual;
    Owned<engine::Shape> _back;
    Handle<engine::Group> _iconGroup;
    std::vector<InventoryIcon> _icons;
    Size _iconsSize;
    int _itemsPerRow = 1;
    int _rowCount = 0;
    bool _isOpen = false;
    bool _isTransitioning = false;
    Owner _slideOwner;
};

} // namespace adventure
