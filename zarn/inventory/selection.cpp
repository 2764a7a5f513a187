/*
 * Keeps track of the selected item, the highlighted one and the drag, and pushes that state onto
 * the bar's icons. Changes end in showOnIcons, which works out the look and place of every icon
 * afresh from the fields, so no icon has to remember its earlier state. Selecting and deselecting
 * also tell the rest of the game through events, locations and stage scripts, while forget changes
 * the state silently.
 */
#include "zarn/inventory/selection.h"

#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"

namespace adventure {

using Pondrel::settings;

void Selection::select(const Item& item, bool noExamine) {
    deselect();
    _primary = &item;
    showOnIcons();
    announce(item, noExamine);
}

void Selection::announce(const Item& item, bool noExamine) {
    if (item.isExaminable() && !noExamine) {
        for (const std::string& page : item.pages) {
            zarn->flyers().openFlyer(page);
        }
        // Stays set until takeExaminedItem collects it; deselecting does not clear it.
        _examined = &item;
    }
    zarn->locations().onItemExamine(item.id);
    zarn->dispatch({ZarnEvent::Kind::InventorySelected, item.id});
}

void Selection::deselect() {
    // Kept in a local because forget clears _primary. Forgetting first means that listeners and
    // scripts already find nothing selected.
    const Item* item = _primary;
    forget();
    if (!item) return;
    zarn->dispatch({ZarnEvent::Kind::InventoryDeselected, item->id});
    if (Stage* stage = zarn->theatre().getCurrentStage()) {
        stage->callScripts(&StageScript::onItemDeselect, item->id);
    }
}

void Selection::forget() {
    _primary = _secondary = nullptr;
    endDrag();
}

void Selection::highlight(const Item* item) {
    // The selected item is never highlighted as well, so pointing at it counts as pointing at
    // nothing.
    if (item == _primary) item = nullptr;
    // The icons are redrawn only when the highlight really changes.
    if (std::exchange(_secondary, item) != item) showOnIcons();
}

void Selection::restore() {
    _secondary = nullptr;
    if (!_primary) return;
    // The item may have left the bar in the rebuild; it is then dropped without a deselect event.
    if (!_bar.find(_primary->id)) return forget();
    showOnIcons();
    announce(*_primary, /*noExamine=*/false);
}

void Selection::dragTo(Point point) {
    if (!_primary || !_primary->isDraggable()) return;
    _dragPoint = point;
    // One copy serves the whole drag; later calls only move it.
    if (!_floatingIcon && settings().isOn("inventoryAutoHideWhenDragging")) {
        _floatingIcon = _catalogue.newIcon({}, *_primary, settings().number("inventoryIconSize"));
    }
    _floatingIcon->setPosition(point);
    showOnIcons();
}

void Selection::endDrag() {
    if (_dragPoint) {
        // The magnifier's picture lasts no longer than the drag.
        if (Stage* stage = zarn->theatre().getCurrentStage()) stage->effects().clearZoom();
    }
    _dragPoint.reset();
    _floatingIcon.reset();
    showOnIcons();
}

void Selection::dropFloatingIcon() {
    _floatingIcon.reset();
    // An icon is put back here only while the bar is open and at rest.
    if (!_primary || !_bar.isOpen() || _bar.isTransitioning()) return;
    if (const InventoryIcon* icon = _bar.find(_primary->id)) icon->putBack();
}

void Selection::showOnIcons() const {
    using Look = InventoryIcon::Look;
    for (const InventoryIcon& icon : _bar.icons()) {
        const bool isSelected = &icon.item() == _primary;
        icon.setLook(isSelected                   ? Look::Selected
                     : &icon.item() == _secondary ? Look::Highlighted
                                                  : Look::Plain);
        if (isSelected && _dragPoint) {
            // The drag point is passed only when no floating copy follows the pointer.
            icon.lift(_floatingIcon ? std::nullopt : _dragPoint);
        } else {
            icon.putBack();
        }
    }
}

} // namespace adventure
