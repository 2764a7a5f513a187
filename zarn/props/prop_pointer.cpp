/*
 * Takes a pointer gesture through a prop, from highlight to press, touches and release, and ends
 * it with the prop's action. `_isHighlighted` and `_isPressed` pair the calls: a second press is
 * ignored, and a touch or release without a press does nothing. Highlight and press set their
 * flags before any script runs, so a script that calls them again finds the step already taken.
 */
#include "zarn/props/prop.h"

#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/inventory/inventory.h"
#include "zarn/messages/messages.h"
#include "zarn/props/prop_definition.h"
#include "zarn/stage/stage.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"

namespace adventure {

// What the pointer does to a prop. Any script that is called from here may destroy the prop, so
// its stage is looked at afresh after each call.

namespace {

void playSound(const std::string& sound) {
    if (!sound.empty()) zarn->audio().play(sound);
}

} // namespace

bool Prop::positionInBounds(Point point) const {
    if (_hotspot && _hotspot->type() == HotspotShape::Type::Rectangle) {
        return _hotspot->contentBounds().contains(point);
    }
    return isHitAt(point);
}

void Prop::highlight(Point point) {
    if (isRemoved() || _isHighlighted) return;
    _isHighlighted = true;
    refreshOverlay();
    refreshStage();
    onHighlight();
    callScripts(&PropScript::onHighlight, point);
}

void Prop::unhighlight() {
    if (!_isHighlighted) return;
    _isHighlighted = false;
    refreshOverlay();
    refreshStage();
    onUnhighlight();
    callScripts(&PropScript::onUnhighlight);
}

void Prop::press(Point point) {
    if (isRemoved() || _isPressed) return;
    _isPressed = true;
    _isBeingTouched = false;
    callScripts(&PropScript::onPress, point);
    onPress(point);
    playSound(_params->pressSound);
}

void Prop::touch(Point point, const PointerInput& input) {
    if (!_isPressed) return;
    _isBeingTouched = true;
    callScripts(&PropScript::onTouch, point, input);
}

// The press still holds while the scripts and `onRelease` run, and `cancelPress` ends it after
// them. The action comes last, and not at all if the prop has been removed by then.
void Prop::release(Point point) {
    if (!_isPressed) return;
    callScripts(&PropScript::onRelease, point);
    onRelease(point);
    playSound(_params->releaseSound);
    cancelPress();
    if (!isRemoved()) doAction();
}

// Exactly one branch runs: with both `stage` and `window` given only the stage changes, and a prop
// with items does not show its description.
void Prop::doAction() {
    if (!_params->stage.empty()) {
        zarn->theatre().changeStage(_params->stage);
    } else if (!_params->window.is_null()) {
        zarn->theatre().openWindow(property("window")["name"].text(),
                                   WindowParams::read(_params->window));
    } else if (!_params->inventoryIDs.empty()) {
        pickUpItems();
    } else if (!_description.empty()) {
        zarn->messages().show(_description);
    }
}

void Prop::pickUpItems() {
    for (const std::string& item : _params->inventoryIDs) {
        // An item picked up before is passed over, yet the prop is still hidden and disabled
        // below, even when no item was left to take.
        if (zarn->inventory().hasItemBeenPickedUp(item)) continue;
        zarn->inventory().pickupItem(item, {.noSound = _params->hasItemList});
        if (_stage) _stage->callScripts(&StageScript::onItemPickup, item);
    }
    hide();
    disable();
}

} // namespace adventure
