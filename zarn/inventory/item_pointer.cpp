/*
 * Turns presses, holds, releases and hovers into selecting, dragging, combining and using items.
 * `input` sends each event to its handler, and the answer says whether the inventory took it or
 * the stage may have it. What belongs to one press is kept in `_gesture`: `press` starts it
 * afresh, the later handlers read it, and `update` clears it once neither the finger nor the
 * button is down. `useOnce` stores its result there too, so that a single press and release cannot
 * use an item twice.
 */
#include "zarn/inventory/item_pointer.h"

#include "engine/input/input.h"
#include "zarn/audio/audio.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/libs/random/random.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/messages/messages.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::settings;

// The frame of the release counts as well, so the gesture is still there when its release is
// handled.
bool isInteractInUse() {
    const auto& buttons = Pondrel::input();
    return buttons.wasButtonJustPressed("interact") || buttons.isButtonPressed("interact") ||
           buttons.wasButtonJustReleased("interact");
}

bool isBeingRead(const Item& item) {
    return std::ranges::any_of(
        item.pages, [](const auto& page) { return zarn->flyers().isFlyerVisible(page); });
}

// Sends a whole click at one point. The input is a copy, so the caller's phase is untouched.
void tapStage(PointerInput input) {
    for (const auto phase : {ButtonState::JustPressed, ButtonState::JustReleased}) {
        input.phase = phase;
        zarn->theatre().input(input);
    }
}

} // namespace

ItemPointer::ItemPointer(const ItemCatalogue& catalogue, const InventoryBar& bar,
                         BarControls& controls, Selection& selection, PickupPopup& popup)
    : _catalogue(catalogue), _bar(bar), _controls(controls), _selection(selection), _popup(popup) {
    platform().input().touch.listen(_owner, [this](const engine::TouchEvent& touch) {
        using Phase = engine::TouchEvent::Phase;
        // A cancelled touch ends the hold just as a lifted one does.
        const bool isLifted = touch.phase != Phase::Began && touch.phase != Phase::Moved;
        if (isLifted && _gesture.finger == touch.id) _gesture.finger.reset();
    });
}

// A release can be taken before it gets here, so the end of a gesture is read from the devices.
void ItemPointer::update() {
    // If the selection was changed elsewhere, the next press on the old item must not pass for a
    // second click.
    if (_lastPressed != _selection.primary()) _lastPressed = nullptr;
    if (_gesture.finger || isInteractInUse()) return;
    _gesture = {};
    if (_selection.isDragged()) _selection.endDrag();
}

bool ItemPointer::input(const PointerInput& input) {
    // While one finger carries an item, nothing else that touches the screen counts.
    const bool isStray = _gesture.finger && (!input.wasTouch || input.id != *_gesture.finger);
    // Swallowed only during a drag. At other times a second finger may start a gesture of its own.
    if (isStray && _selection.isDragged()) return true;
    if (input.isPress()) return press(input);
    // The press was used up by the popup or by a valid use, so the rest of the click is kept from
    // the stage.
    if (_gesture.isSpent) return true;
    if (input.isHeld()) return hold(input.position);
    if (input.isRelease()) return release(input);
    return _selection.isDragged() || hover(input.position);
}

bool ItemPointer::isOnBar(Point point) const {
    // While the bar slides its icons are moving under the pointer, so nothing on it can be hit.
    return _bar.isOpen() && !_bar.isTransitioning() && _bar.backBounds().contains(point);
}

bool ItemPointer::isTakenByBar(Point point) const {
    // With the back panel switched off, a point between two icons belongs to the stage.
    return isOnBar(point) && (_bar.iconAt(point) || settings().isOn("inventoryBackBarEnabled"));
}

bool ItemPointer::hover(Point point) {
    const InventoryIcon* icon = isOnBar(point) ? _bar.iconAt(point) : nullptr;
    _selection.highlight(icon ? &icon->item() : nullptr);
    return isTakenByBar(point);
}

bool ItemPointer::press(const PointerInput& input) {
    _gesture = {};
    if (input.wasTouch) _gesture.finger = input.id;
    _selection.endDrag();
    // Leaves the gesture without a start, so holding on after a press during a slide cannot begin
    // a drag.
    if (_bar.isTransitioning()) return false;

    const Point point = input.position;
    _gesture.start = point;
    if (_popup.covers(point)) {
        _popup.hide();
        return _gesture.isSpent = true;
    }
    // With the bar shut, the selected item is used on the press itself. A valid use spends the
    // gesture; a failed one does not, but its stored result still prevents a second try.
    if (!_bar.isOpen()) return _gesture.isSpent = useOnce(input).value_or(false);
    if (!isOnBar(point)) return false;
    pressOnBar(point);
    return isTakenByBar(point);
}

void ItemPointer::pressOnBar(Point point) {
    const InventoryIcon* icon = _bar.iconAt(point);
    if (!icon) return _selection.deselect();

    const Item& item = icon->item();
    _gesture.isOnIcon = true;
    if (&item != _selection.primary()) {
        _selection.select(item);
    } else if (item.cantBeUsedOnProps) {
        _selection.deselect();
    } else {
        // The item is not put away until the release, because this press may yet become a drag. An
        // item selected by other means needs one press here before the next counts as second.
        _gesture.isSecondClick = _lastPressed == &item;
    }
    _lastPressed = &item;
}

bool ItemPointer::hold(Point point) {
    const auto hasMoved = [&] {
        // With a margin of 10, a press at (100, 100) held at (106, 108) has moved exactly 10 and
        // is not yet a drag; at (107, 108) it is.
        return Pondrel::Maths::distanceBetweenVectors(*_gesture.start, point) >
               _catalogue.draggingMargin;
    };
    // Holding the button down over the stage brings the selected item to the pointer.
    const auto isCallingItem = [&] {
        return !_gesture.finger && !_gesture.wasUseValid.has_value();
    };
    // A drag under way goes on regardless of distance. A press on an icon must first pass the
    // margin. A press elsewhere brings the item at once, but not by touch and not after the item
    // has been tried.
    if (_selection.isDragged() ||
        (_gesture.start && (_gesture.isOnIcon ? hasMoved() : isCallingItem()))) {
        drag(point);
    }
    // `hover` is called first so that the icon beneath a dragged item is highlighted too.
    return hover(point) || _selection.isDragged();
}

void ItemPointer::drag(Point point) {
    _selection.dragTo(point);
    if (!_selection.isDragged() || _bar.isTransitioning()) return;

    const auto button = zarn->hud().getButton("inventory-open");
    if (button && button->contentBounds().contains(point)) {
        // Carrying an item over the button opens the bar, so that it can be dropped on another
        // item.
        _controls.open();
    } else if (point.y < _bar.backBounds().yMin &&
               settings().isOn("inventoryAutoHideWhenDragging")) {
        _controls.close();
    }
}

bool ItemPointer::release(const PointerInput& input) {
    const Point point = input.position;
    bool isTaken = isTakenByBar(point);
    if (_selection.isDragged()) {
        // The drop decides for itself, since the point may be on the stage and the use there
        // invalid.
        isTaken = drop(input);
    } else if (_gesture.isSecondClick && isOnBar(point)) {
        _selection.deselect();
    }
    // A finger does not go on hovering.
    if (input.wasTouch) _selection.highlight(nullptr);
    return isTaken;
}

bool ItemPointer::drop(const PointerInput& input) {
    // Keep this reference: the steps below may change the selection, and it is what they compare
    // against.
    const Item& item = *_selection.primary();
    _selection.endDrag();
    if (!_bar.isOpen() || !_bar.backBounds().contains(input.position)) {
        // An icon carried off the bar is let go with it. An item that the button, held down over
        // the stage, brought to the pointer was only clicked, and stays in hand as a click leaves
        // it.
        const bool isLetGo = !_bar.isOpen() && _gesture.isOnIcon;
        const bool isValid = useOnce(input).value_or(false);
        // A script or the use itself may already have put the item away or selected another, which
        // must be left alone.
        if (isLetGo && _selection.primary() == &item) _selection.forget();
        return isValid;
    }

    const InventoryIcon* target = _bar.iconAt(input.position);
    // The tile stays behind when its picture is dragged, so an item can be let go over its own
    // place; that combines nothing.
    if (target && &target->item() != &item) {
        zarn->inventory().combine(item.id, target->item().id);
    } else if (_gesture.isSecondClick) {
        _selection.deselect();
    }
    return true;
}

std::optional<bool> ItemPointer::useOnce(const PointerInput& input) {
    const Item* item = _selection.primary();
    // A shut bar rests below the screen, so testing its bounds does not get in the way of the
    // stage then.
    if (_gesture.wasUseValid.has_value() || !item || item->cantBeUsedOnProps ||
        _bar.backBounds().contains(input.position)) {
        return _gesture.wasUseValid;
    }
    return _gesture.wasUseValid = use(*item, input);
}

bool ItemPointer::use(const Item& item, const PointerInput& input) {
    Theatre& theatre = zarn->theatre();
    if (Stage* stage = theatre.getCurrentStage()) stage->effects().clearZoom();
    const int captionsBefore = zarn->messages().countShown();
    // An item whose flyer is open is not tried on the stage, and so counts as an invalid use
    // unless one of the exceptions below applies.
    bool isValid = !isBeingRead(item) && theatre.useItemAtPosition(item.id, input);
    // No sound, caption or change to the bar follows for these. `useOnce` turns them away earlier,
    // so they get here through `Inventory::use`.
    if (item.cantBeUsedOnProps) return true;

    isValid = isValid || item.isMagnifier;
    // A tool that worked stays in hand for its next use; a script that takes the item away
    // deselects it as it does.
    const bool putsItemAway =
        item.isMagnifier || (!isValid && settings().isOn("inventoryDeselectItemOnInvalidUse"));
    if (putsItemAway && _selection.primary() == &item) _selection.deselect();
    // Comes after the magnifier is put away, so the tap acts on what was under it.
    if (item.isMagnifier) tapStage(input);

    // Counts captions from the item's script and from the tap alike: 4 before and 5 now means that
    // something was said, and it must not be hidden or talked over.
    const bool isAnswered = zarn->messages().countShown() != captionsBefore;
    if (isValid) {
        // What was said before the item worked is stale by now.
        if (!isAnswered) zarn->messages().hide();
        // Shut and reopened without a slide, so with the setting on the bar appears to stay where
        // it is. With no items left it remains shut.
        _controls.close(true);
        if (settings().isOn("inventoryStayOpenOnValidUse") &&
            !zarn->inventory().getItemsForDisplay().empty()) {
            _controls.open(true);
        }
    } else {
        // The sound plays even when a script has spoken; just the caption is held back.
        if (const auto sound = Pondrel::random().fromList(_catalogue.invalidUseSounds)) {
            zarn->audio().play(*sound);
        }
        // A script that refused the item may have said why, and a photo is never a wrong use.
        const auto caption = Pondrel::random().fromList(_catalogue.invalidUseCaptions);
        if (caption && !isAnswered && !zarn->camera().isCameraItem(item.id)) {
            zarn->messages().show(*caption);
        }
    }
    theatre.clearPrimaryProp();
    return isValid;
}

} // namespace adventure
