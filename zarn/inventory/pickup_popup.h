#pragma once

#include "zarn/inventory/item_catalogue.h"

namespace adventure {

/// The large picture of what has just been picked up, which fades in and out over the stage.
class PickupPopup {
public:
    explicit PickupPopup(const ItemCatalogue& catalogue) : _catalogue(catalogue) {}

    /// Several items are shown side by side, overlapping.
    void show(const std::vector<std::string>& ids);
    void hide() { _visual.reset(); }
    bool covers(Point point) const;
    void setVisible(bool isVisible) { _visual->isVisible = isVisible; }
    void toFront() { _visual->toFront(); }

private:
    Handle<engine::Shape> newPicture(const Item& item) const;
    void fade(double alpha, Duration delay, Callback onComplete);

    const ItemCatalogue& _catalogue;
    Owned<engine::Group> _visual;
    Owner _owner;
};

} // namespace adventure
