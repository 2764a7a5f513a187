/*
 * Opens and shuts the inventory bar in answer to calls, buttons and the pointer, and moves the
 * selection along its icons. Pointer and button handling both go through the same opening and
 * closing steps, which also switch the navigation section and look after the selection. A flag
 * kept between calls remembers that the pointer has visited the bar, and closing clears it.
 */
#include "zarn/inventory/bar_controls.h"

#include "engine/display/display.h"
#include "zarn/chapters/chapters.h"
#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::device;
using Pondrel::settings;

/// The share of the screen's height below which the pointer opens the bar.
constexpr double openingZoneTop = 0.8;

// Asks for the displayed items, not the held ones, so a lone camera hidden by its setting counts
// as nothing.
bool hasItemsToShow() {
    return !zarn->inventory().getItemsForDisplay().empty();
}

// Other devices give no position, and followPointer then leaves the bar alone.
std::optional<Point> pointerPosition() {
    if (device().isDesktop() || device().isWeb()) return Pondrel::input().getMousePosition();
    if (device().isTV() || device().isConsole()) return Pondrel::cursor().getPosition();
    return std::nullopt;
}

// With inventoryAutoOpenClose on, the setting named here has no effect.
bool isPointerAllowed(std::string_view unlessSetting) {
    return settings().isOn("inventoryAutoOpenClose") || !settings().isOn(unlessSetting);
}

/// Places count from 1, and 0 is no selection.
int placeAfter(std::string_view action, int place, int perRow, int count) {
    // Sideways steps wrap and vertical ones stop at the ends. Of 10 icons in rows of 4, right from
    // 10 gives 1, left from 1 gives 10, and down from 8 gives 10. The count must not be 0.
    if (action.ends_with("right")) return place % count + 1;
    if (action.ends_with("left")) return place > 1 ? place - 1 : count;
    if (action.ends_with("up")) return std::max(1, place - perRow);
    return std::min(count, place + perRow);
}

} // namespace

void BarControls::open(bool immediate) {
    if (zarn->frontend().isOpen() || zarn->flags().isSet(Chapters::showingChapterScreen)) return;
    immediate = immediate || settings().isOn("inventoryTransitionsDisabled");
    // An immediate call carries on with an open bar, and so rebuilds it.
    if (_bar.isOpen() && !immediate) return;

    zarn->input().setCurrentPOISection(InventoryBar::section);
    zarn->hud().registerPointsOfInterest(InventoryBar::section);
    registerProps();
    zarn->hints().close();
    // Comes before the selection is restored below. An item being dragged is exempt, so that
    // opening the bar doesn't take it from the player.
    if (!_bar.isOpen() && !_selection.isDragged() &&
        settings().isOn("inventoryDeselectItemOnClose")) {
        _selection.forget();
    }
    if (hasItemsToShow() || !settings().isOn("inventoryHidesWhenEmpty")) {
        zarn->photoAlbum().close();
        zarn->locations().close();
        // Open before the selection is restored: an item's pages are laid out clear of the bar.
        _bar.rebuild(zarn->inventory().getItemsForDisplay());
        _bar.slideOpen(immediate);
        _selection.restore();
    }
    // Immediate openings raise no event, so the shutting and reopening in onItemsChanged is not
    // announced.
    if (!immediate) zarn->dispatch({ZarnEvent::Kind::InventoryOpened});
}

void BarControls::close(bool immediate) {
    // Cleared ahead of the early return, so even closing a shut bar means that the pointer must
    // visit again before its leaving can close anything.
    _isPointerInCharge = false;
    immediate = immediate || settings().isOn("inventoryTransitionsDisabled");
    if (!_bar.isOpen() && !immediate) return;

    const Stage* stage = zarn->theatre().getCurrentStage();
    // A bar that was already shut has no section to give back, and whichever is current stays.
    if (stage && _bar.isOpen()) zarn->input().setCurrentPOISection(stage->getPOISection());
    if (settings().isOn("inventoryDeselectItemOnClose") && !_selection.isDragged()) {
        _selection.deselect();
    }
    _selection.highlight(nullptr);
    _bar.slideShut(immediate);
    if (!immediate) zarn->dispatch({ZarnEvent::Kind::InventoryClosed});
}

void BarControls::refresh() {
    _bar.rebuild(zarn->inventory().getItemsForDisplay());
    // The icons have just been replaced, so the selection has to be applied to the new ones.
    _selection.restore();
}

void BarControls::onItemsChanged() {
    const bool wasOpen = _bar.isOpen();
    // Both steps are immediate, so the bar doesn't slide. Closing still follows
    // inventoryDeselectItemOnClose, which can cost an undragged item its selection.
    if (wasOpen) close(true);
    _bar.rebuild(zarn->inventory().getItemsForDisplay());
    if (wasOpen) open(true);
}

void BarControls::registerProps() {
    const Stage* stage = zarn->theatre().getCurrentStage();
    if (!stage) return;
    for (const Prop& prop : stage->getProps()) {
        if (!prop.isVisible() || prop.isScenery()) continue;
        // The UUID keeps apart two props that share an ID.
        zarn->input().registerPointOfInterest(InventoryBar::section, prop.getVisual(),
                                              prop.getID() + "-" + prop.getUUID());
    }
}

void BarControls::followPointer() {
    const auto pointer = pointerPosition();
    if (!pointer || zarn->input().isDisabled() || zarn->cinematic().isStarted()) return;
    const Bounds icons = _bar.iconsBounds();
    const bool isOverIcons = icons.contains(*pointer);
    // Applies however the bar was opened: one opened by a button stays until the pointer has been
    // to it and left.
    if (isOverIcons) _isPointerInCharge = true;

    const Item* selected = _selection.primary();
    // While an examinable item is selected, the pointer neither opens nor closes the bar.
    if (selected && selected->isExaminable()) return;
    if (_selection.isDragged() && settings().isOn("inventoryAutoHideWhenDragging")) return;

    // On a content height of 1000 the zone starts just below y = 800, and it is only as wide as
    // the icons.
    const bool isInOpeningZone = pointer->y > openingZoneTop * display().screen().contentHeight() &&
                                 pointer->x >= icons.xMin && pointer->x <= icons.xMax;
    if (isInOpeningZone && isPointerAllowed("inventoryAutoShowDisabled") && hasItemsToShow()) {
        open();
        // Entering the zone counts as a visit, even if the pointer never touches an icon.
        _isPointerInCharge = true;
    } else if (!isOverIcons && _isPointerInCharge &&
               isPointerAllowed("inventoryAutoHideDisabled")) {
        close();
    }
}

void BarControls::button(const Pondrel::ButtonEvent& event) {
    if (event.state != ButtonState::JustPressed || zarn->input().isKeyboardDisabled()) return;
    if (event.button == "toggleInventory") {
        // Closing is allowed during a cinematic; opening is not.
        if (_bar.isOpen()) return close();
        if (hasItemsToShow() && !zarn->cinematic().isStarted()) open();
    } else if (event.button == "cancel") {
        // With an item selected, the first press lets go of it and the next one closes the bar.
        _selection.primary() ? _selection.deselect() : close();
    } else if (event.button.starts_with("navigation") && _bar.isOpen()) {
        navigate(event.button);
    }
}

void BarControls::navigate(std::string_view action) {
    // With either of these held, the pad is carrying the pointer or an item.
    const auto& buttons = Pondrel::input();
    if (buttons.isButtonPressed("interact") || buttons.isButtonPressed("manualCursorMovement")) {
        return;
    }
    const auto& icons = _bar.icons();
    // placeAfter divides by the number of icons, so an empty bar must stop here.
    if (icons.empty()) return;

    const InventoryIcon* selected =
        _selection.primary() ? _bar.find(_selection.primary()->id) : nullptr;
    // The icons lie in one array, so the distance from its start gives the place: the third icon
    // is 2 + 1 = 3. With none selected, 0 makes right, up and left land on 1, 1 and the last.
    const int place =
        placeAfter(action, selected ? static_cast<int>(selected - icons.data()) + 1 : 0,
                   _bar.itemsPerRow(), static_cast<int>(icons.size()));
    const InventoryIcon& icon = icons[static_cast<std::size_t>(place - 1)];

    // The same press has moved the pointer, which must not rest on one icon with another chosen.
    const auto& jump = zarn->input().getCurrentPOIPosition();
    // A pointer resting on anything but an item's icon is left where it is.
    if (jump && jump->id.starts_with("item-")) {
        zarn->input().jumpToPointOfInterest(
            PointOfInterest{"item-" + icon.item().id, icon.visual()});
    }
    _selection.select(icon.item());
}

} // namespace adventure
