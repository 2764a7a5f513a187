#pragma once

#include "engine/display/group.h"
#include "zarn/types.h"

namespace adventure {

/// The dark table on which documents are laid out, with its close button.
class FlyerPanel {
public:
    /// Fits itself between the HUD and the inventory bar as they are now, and starts hidden.
    explicit FlyerPanel(const Handle<engine::Group>& layer);

    const Bounds& bounds() const { return _bounds; }
    /// Also raises the close button over the documents.
    void setVisible(bool isVisible);
    bool isVisible() const { return _back->isVisible; }

    /// These two are false while it is hidden.
    bool contains(Point point) const;
    bool isOverCloseButton(Point point) const;
    void highlightCloseButton(bool isHighlighted);

private:
    Bounds _bounds;
    Owned<engine::DisplayObject> _back;
    Owned<engine::DisplayObject> _closeButton;
};

} // namespace adventure
