// The part of Inventory that passes the frame, the input and the events on to what is on screen.

#include "zarn/inventory/inventory_parts.h"

#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"
#include "zarn/ui/panel.h"

namespace adventure {

void Inventory::postInit() {
    refresh();
    close(true);
}

void Inventory::update(double) {
    // Goes first, since it ends a drag whose release never arrived, and the steps after it should
    // see that.
    _parts->pointer.update();
    _parts->controls.followPointer();
    _parts->phrase.refresh();
    toFront();
    if (isOpen() && Pondrel::settings().isOn("inventoryHidesWhenEmpty") &&
        getItemsForDisplay().empty()) {
        close(true);
    }
    const bool isTakingPhoto = _parts->wasVisible.has_value();
    // This runs on each update, so a `hide` from elsewhere lasts only until the next one unless a
    // photo, an open location or a cinematic holds it off.
    if (!isTakingPhoto && !zarn->locations().isOpen() && !zarn->cinematic().isStarted()) show();
    // After the bar has been brought forward, so that the popup lies above it.
    _parts->popup.toFront();
    magnify();
}

void Inventory::magnify() {
    const Selection& selection = _parts->selection;
    Stage* stage = zarn->theatre().getCurrentStage();
    // The drag is tested before the item and the drag point are read, as both may be empty without
    // one.
    if (!stage || !selection.isDragged() || !selection.primary()->isMagnifier) return;
    // On macOS the icon itself stays in view and nothing is zoomed.
    if (Pondrel::device().architectureIsOSX()) return;
    // The zoomed area takes the place of the icon. `ItemPointer::use` clears the zoom again.
    selection.floatingIcon()->isVisible = false;
    stage->effects().zoomArea(*selection.dragPoint());
}

bool Inventory::input(const PointerInput& input) {
    // Without a hover to come, a prop that a finger is lifted from would stay highlighted.
    if (!input.wasTouch || !input.isRelease()) _parts->phrase.pointAt(input.position);
    // The phrase has already followed the pointer by now, whether or not the inventory goes on to
    // take the input.
    return _parts->pointer.input(input);
}

// Counts the bar's whole rectangle, even where its back panel is hidden. `ItemPointer` is narrower
// then: it takes the input on icons and lets the gaps between them through.
bool Inventory::covers(Point point) const {
    return _parts->popup.covers(point) || (isOpen() && isPositionWithinInventory(point));
}

void Inventory::onZarn(const ZarnEvent& event) {
    using Kind = ZarnEvent::Kind;
    switch (event.kind) {
    case Kind::StageLoaded:
        _parts->phrase.forgetPending();
        hideInventoryIconPopup();
        BarControls::registerProps();
        break;
    case Kind::PrePhoto:
        // Besides keeping the old state, a value here stops `update` from showing the bar again in
        // the middle of the photo.
        _parts->wasVisible = isVisible();
        hide();
        _parts->popup.setVisible(false);
        _parts->selection.floatingIcon()->isVisible = false;
        break;
    case Kind::PostPhoto:
        // Emptying the value lets `update` show the bar again. A bar that was hidden before the
        // photo is not shown here, nor is one for which no `PrePhoto` came.
        if (std::exchange(_parts->wasVisible, {}).value_or(false)) show();
        _parts->popup.setVisible(true);
        _parts->selection.floatingIcon()->isVisible = true;
        break;
    case Kind::RefreshModeFilter: ui::applyModeFilterWithin(_parts->bar.visual()); break;
    case Kind::FrontendOpened: hideInventoryIconPopup(); break;
    case Kind::FlyerGroupLocked: giveItemsOfFlyerGroup(event.id); break;
    default: break;
    }
}

// The group keeps its height while shut, so that case is answered with zero. The full height is
// given from the moment the bar starts to open, not once it has arrived.
double Inventory::getHeight() const {
    return isOpen() ? _parts->bar.visual()->height() : 0;
}

double Inventory::getIconsHeight() const {
    return isOpen() ? _parts->bar.iconsBounds().height() : 0;
}

// Does not ask whether the bar is open. With `iconsOnly` the area is the rectangle round the whole
// grid, so gaps between icons and the empty end of a last row count as inside.
bool Inventory::isPositionWithinInventory(Point point, bool iconsOnly) const {
    return (iconsOnly ? _parts->bar.iconsBounds() : _parts->bar.backBounds()).contains(point);
}

Handle<engine::DisplayObject> Inventory::getIcon(std::string_view id) const {
    const InventoryIcon* icon = _parts->bar.find(id);
    return icon ? icon->visual() : Handle<engine::Group>();
}

std::optional<std::string> Inventory::getCurrentlySelectedItemID() const {
    const Item* item = _parts->selection.primary();
    // The id is copied, so the answer outlasts a change of selection.
    return item ? std::optional(item->id) : std::nullopt;
}

// The item must have an icon in the bar; being in the catalogue is not enough. An id without one
// clears the selection and gives false.
bool Inventory::selectItem(std::string_view id, bool noExamine) {
    const InventoryIcon* icon = _parts->bar.find(id);
    if (!icon) {
        deselectCurrentlySelectedItem();
        return false;
    }
    // Refers to the catalogue's entry and not to the icon, so it stays good if a script has the
    // bar rebuilt.
    const Item& item = icon->item();
    _parts->selection.select(item, noExamine);
    // Scripts are told after the selection is made. Without a stage the item is still selected,
    // and the answer is still true.
    if (Stage* stage = zarn->theatre().getCurrentStage()) {
        stage->callScripts(&StageScript::onItemSelect, item.id);
    }
    return true;
}

// The item need not be selected. An unknown id gives false and nothing is tried. This goes
// straight to `use`, past the once-per-gesture limit of `useOnce`.
bool Inventory::use(std::string_view id, Point point) {
    const Item* item = getItem(id);
    return item && _parts->pointer.use(*item, {.position = point});
}

void Inventory::movePrimaryIconToFront() {
    const Item* item = _parts->selection.primary();
    if (const InventoryIcon* icon = item ? _parts->bar.find(item->id) : nullptr) {
        icon->visual()->toFront();
    }
}

std::optional<Inventory::DraggedIcon> Inventory::getDraggingItemPosition() const {
    const auto& point = _parts->selection.dragPoint();
    if (!point) return std::nullopt;
    // The drag point is in screen content coordinates, and callers get it relative to the bar's
    // group, which itself moves as the bar slides.
    return DraggedIcon{.position = _parts->bar.visual()->contentToLocal(*point), .grabOffset = {}};
}

std::optional<Bounds> Inventory::getDraggingItemBounds() const {
    const Selection& selection = _parts->selection;
    if (!selection.isDragged()) return std::nullopt;
    // The floating icon comes first; without one, it is the picture in the bar's own tile that is
    // being dragged.
    if (selection.floatingIcon()) return selection.floatingIcon()->contentBounds();
    const InventoryIcon* icon = _parts->bar.find(selection.primary()->id);
    return icon ? std::optional(icon->picture()->contentBounds()) : std::nullopt;
}

// Answers for the selected item even when no drag is under way. The size is that of the tile, so
// it does not depend on where the picture is.
std::optional<Size> Inventory::getDraggingItemSize() const {
    const Item* item = _parts->selection.primary();
    const InventoryIcon* icon = item ? _parts->bar.find(item->id) : nullptr;
    return icon ? std::optional(icon->bounds().size()) : std::nullopt;
}

void Inventory::onFlyerClose() {
    const Item* item = _parts->selection.takeExaminedItem();
    // Selecting an examinable item normally opens its flyers, which would bring back what the
    // player has just closed.
    if (item && item->canStillBeUsedAfterExamine) selectItem(item->id, /*noExamine=*/true);
}

// clang-format off
void Inventory::button(const Pondrel::ButtonEvent& event) { _parts->controls.button(event); }
void Inventory::open(bool immediate) { _parts->controls.open(immediate); }
void Inventory::close(bool immediate) { _parts->controls.close(immediate); }
void Inventory::refresh() { _parts->controls.refresh(); }
bool Inventory::isOpen() const { return _parts->bar.isOpen(); }
bool Inventory::isTransitioning() const { return _parts->bar.isTransitioning(); }
// Affects visibility alone: a hidden bar can still be open, and keeps its place.
void Inventory::hide() { _parts->bar.visual()->isVisible = false; }
void Inventory::show() { _parts->bar.visual()->isVisible = true; }
bool Inventory::isVisible() const { return _parts->bar.visual()->isVisible; }
void Inventory::toFront() { _parts->bar.visual()->toFront(); }
double Inventory::getY() const { return _parts->bar.visual()->y; }

void Inventory::showInventoryIconPopup(const IDs& ids) { _parts->popup.show(ids); }
void Inventory::hideInventoryIconPopup() { _parts->popup.hide(); }

void Inventory::deselectCurrentlySelectedItem() { _parts->selection.deselect(); }
bool Inventory::isPrimaryIconBeingDragged() const { return _parts->selection.isDragged(); }
void Inventory::sendFloatingIconToFront() { _parts->selection.floatingIcon()->toFront(); }
void Inventory::destroyFloatingIcon() { _parts->selection.dropFloatingIcon(); }
// Empty when this gesture has not tried the item on anything, otherwise whether that use was
// valid.
std::optional<bool> Inventory::useSelectedItemOnce(const PointerInput& input) { return _parts->pointer.useOnce(input); }

const std::string& Inventory::getActionPhrase() const { return _parts->phrase.text(); }
void Inventory::clearPrimaryProp() { _parts->phrase.clearProp(); }
void Inventory::destroyIconNameLabel() { _parts->phrase.removeLabel(); }
// clang-format on

} // namespace adventure
