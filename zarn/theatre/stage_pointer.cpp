/*
 * Carries one pointer event through the open stages from the top down. It first drops repeats and
 * settles presses whose release never came, then aims the highlight, then walks the stages; in
 * each it picks one prop and gives it the touch and the start, drag or end of a press. What lasts
 * between events is the list of presses and the primary prop, which stays put while a press holds
 * it. Scripts run inside the walk, so stages and props are checked again along the way.
 */
#include "zarn/theatre/stage_pointer.h"

#include "zarn/camera/camera.h"
#include "zarn/inventory/inventory.h"
#include "zarn/props/prop_script.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

constexpr double draggedAlphaFactor = 0.5;

bool endsPress(const PointerInput& input) {
    return input.isRelease() || input.phase == ButtonState::Released;
}

template <typename Method, typename... Arguments>
void tellEveryProp(const Stage& stage, Method callback, Arguments&&... arguments) {
    // The arguments are not forwarded, since a forwarded one could be moved into the first prop's
    // call and reach the next one empty.
    for (Prop& prop : stage.getProps()) prop.callScripts(callback, arguments...);
}

} // namespace

bool StagePointer::input(PointerInput input) {
    if (isRepeat(input)) return _wasTaken;
    makeUpForLostRelease(input);
    aim(input);
    if (_highlighter.isUnderDocument(input.position)) {
        // A release still ends its presses here, so that no prop stays held when the button comes
        // up over a document.
        if (endsPress(input)) cancelPresses(input);
        clearPrimaryProp();
        return _wasTaken = false;
    }

    // A window that this very release opens is not closed by it.
    const Stage* window = _stages.modalWindow();
    const bool isTaken = walk(input);
    if (endsPress(input)) cancelPresses(input);
    if (input.isRelease()) {
        clearPrimaryProp();
        if (window && window == _stages.modalWindow() && !window->pointInBounds(input.position)) {
            zarn->theatre().closePrimaryWindow();
        }
    }
    return _wasTaken = isTaken;
}

// Where the interact button makes touches, the frame loop reports its press and release too.
bool StagePointer::isRepeat(const PointerInput& input) {
    if (input.wasTouch || !(input.isPress() || input.isRelease())) return false;
    // A press and a release within one frame differ in phase, so both get through; a press
    // repeated straight after itself equals the stored pair and gets the first one's answer.
    const std::pair edge{zarn->getFrames(), *input.phase};
    return std::exchange(_lastEdge, edge) == edge;
}

// The button can come up over something that keeps the release to itself, such as the HUD. A prop
// with the focus is then owed its release; any other is let go.
void StagePointer::makeUpForLostRelease(PointerInput& input) {
    if (!input.isHover()) return;
    std::erase_if(_presses, [](const Press& press) { return !press.prop; });
    for (const Press& press : std::vector(_presses)) {
        if (press.touchID) continue;
        if (press.prop->getStage()->getFocus() == &*press.prop) {
            // This changes input's own copy of the event, so the walk that follows handles the
            // hover as a release at the pointer's position.
            input.phase = ButtonState::JustReleased;
        } else {
            press.prop->cancelPress();
            forgetPress(*press.prop);
        }
    }
}

void StagePointer::aim(const PointerInput& input) {
    if (!input.isPress()) return _highlighter.pass(input.position);
    // The pointer may have jumped since it last hovered.
    const Prop* primary = _highlighter.primary();
    if (primary && !_highlighter.isHeld() && !primary->isHitAt(input.position)) {
        _highlighter.clear();
    }
}

Prop* StagePointer::candidateOn(Stage& stage, Point point) {
    if (Prop* focus = stage.getFocus()) return focus;
    // The primary prop is the answer for whichever stage is asked, so it can belong to another
    // stage than the one being walked. That is why press and endPress look up the prop's home.
    if (Prop* primary = _highlighter.primary()) return primary;
    return stage.getPropAtPosition(point);
}

bool StagePointer::walk(const PointerInput& input) {
    bool isTaken = false;
    for (const auto& stage : _stages.inPlayFromTop()) {
        // The list was made before the walk, and a script run for a higher stage may have taken
        // this one out of play since.
        Prop* prop = stage->isInPlay() ? candidateOn(*stage, input.position) : nullptr;
        if (!prop || !prop->getVisual()) continue;
        // A copy, because forgetPress erases the entry while endPress still reads from it.
        const auto held = pressOf(*prop);
        _highlighter.setPrimary(*prop);
        _highlighter.hold(held.has_value());
        isTaken = isTaken || prop->blocksInput();
        if (input.phase && !zarn->isDebugEnabled()) touch(*stage, *prop, input);
        if (!*prop) continue;

        const bool isHeldByThis = held && held->belongsTo(input);
        // A second finger on a prop that the first one holds takes the press over: press forgets
        // the old entry before it adds its own. The interact button matches any entry, so it
        // starts none on a held prop.
        if (input.isPress() && !isHeldByThis) {
            press(*stage, *prop, input);
        } else if (isHeldByThis && endsPress(input)) {
            isTaken = endPress(*stage, *held, input, isTaken);
        } else if (isHeldByThis && input.isHeld() && zarn->isDebugEnabled()) {
            prop->setAlpha(held->alpha * draggedAlphaFactor);
            // Picked up at (110, 60) while at (100, 50), the prop is at (120, 55) when the pointer
            // reaches (130, 65).
            prop->setPosition(held->origin + input.position - held->start);
        }
    }
    return isTaken;
}

void StagePointer::touch(Stage& stage, Prop& prop, const PointerInput& input) {
    stage.callScripts(&StageScript::onStageTouch, input);
    prop.touch(input.position, input);
    stage.callScripts(&StageScript::onPropTouch, prop, input);
    tellEveryProp(stage, &PropScript::onPropTouch, prop, input);
}

void StagePointer::press(Stage& stage, Prop& prop, const PointerInput& input) {
    const Point point = input.position;
    forgetPress(prop);
    _presses.push_back({.prop = prop.handle(),
                        .touchID = input.wasTouch ? std::optional(input.id) : std::nullopt,
                        .start = point,
                        .origin = prop.getPosition(),
                        .alpha = prop.getAlpha()});
    _highlighter.hold(true);

    Stage& home = *prop.getStage();
    // Outside an open modal window the prop is not pressed: if it is on another stage the window
    // closes, and if it is the window's own nothing more happens.
    Stage* window = _stages.modalWindow();
    if (zarn->isDebugEnabled()) {
        home.setFocus(prop);
    } else if (!window || window->pointInBounds(point)) {
        prop.press(point);
        home.callScripts(&StageScript::handlePress, prop, point);
        tellEveryProp(stage, &PropScript::onPropPress, prop, point);
    } else if (&home != window) {
        zarn->theatre().closeWindow(*window);
    }
}

bool StagePointer::endPress(Stage& stage, const Press& press, const PointerInput& input,
                            bool isTaken) {
    Prop& prop = *press.prop;
    Stage& home = *prop.getStage();
    forgetPress(prop);
    const auto letGo = [&] {
        prop.cancelPress();
        if (home.getFocus() == &prop) home.clearFocus();
    };

    const Stage* window = _stages.modalWindow();
    if (zarn->isDebugEnabled()) prop.setAlpha(press.alpha);
    // A modal window that opened since the press cuts off the props of other stages, so they are
    // let go without a release.
    if (zarn->isDebugEnabled() || (window && &home != window) || !prop.isPressed()) {
        letGo();
        return isTaken;
    }
    if (const auto wasValid = zarn->inventory().useSelectedItemOnce(input)) {
        isTaken = *wasValid;
        if (isTaken) letGo();
    }
    if (!isTaken && prop) release(stage, prop, input.position);
    return isTaken;
}

void StagePointer::release(Stage& stage, Prop& prop, Point point) {
    Stage& home = *prop.getStage();
    prop.release(point);
    home.callScripts(&StageScript::handleRelease, prop, point);
    tellEveryProp(stage, &PropScript::onPropRelease, prop, point);
}

void StagePointer::cancelPresses(const PointerInput& input) {
    for (const Press& press : std::vector(_presses)) {
        if (!press.belongsTo(input)) continue;
        press.prop->cancelPress();
        forgetPress(*press.prop);
    }
}

std::optional<StagePointer::Press> StagePointer::pressOf(const Prop& prop) const {
    for (const Press& press : _presses) {
        if (*press.prop == prop) return press;
    }
    return std::nullopt;
}

void StagePointer::forgetPress(const Prop& prop) {
    if (_highlighter.primary() == &prop) _highlighter.hold(false);
    std::erase_if(_presses, [&](const Press& press) { return *press.prop == prop; });
}

bool StagePointer::useItemAtPosition(std::string_view item, const PointerInput& input) {
    Prop* prop = getPrimaryProp(input.position);
    // Taking a photo counts as not using the item, so the caller gets false and no stage is
    // offered it.
    if (zarn->camera().isCameraItem(item)) {
        zarn->camera().takePhoto();
        return false;
    }
    for (const auto& stage : _stages.inPlayFromTop()) {
        if (!stage->useItem(item, prop ? *prop : stage->blankProp(), input)) continue;
        stage->clearFocus();
        return true;
    }
    return false;
}

Prop* StagePointer::getPrimaryProp(std::optional<Point> point) {
    // The highlight moves even when an overriding prop is the one returned.
    if (point) _highlighter.pass(*point);
    return _overridingProp ? &*_overridingProp : _highlighter.primary();
}

void StagePointer::setOverriddenPrimaryProp(Prop* prop) {
    _overridingProp = prop ? prop->handle() : Handle<Prop>();
}

void StagePointer::clearPrimaryProp() {
    _highlighter.clear();
    zarn->inventory().clearPrimaryProp();
}

void StagePointer::unhighlightPrimaryProp() {
    if (Prop* primary = _highlighter.primary()) primary->unhighlight();
}

} // namespace adventure
