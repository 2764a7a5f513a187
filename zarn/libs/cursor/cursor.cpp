/*
 * Draws the pointer as a group that holds one object per look, of which only the current one is
 * shown. Placing the cursor clamps it to the screen, and a real move wakes it, which restores its
 * opacity and restarts the idle countdown. When that runs out, the group fades to nearly nothing.
 * Hiding and sleeping are separate: one clears the visible flag, the other lowers the alpha.
 * `init` must come before anything that touches the group, and `update` keeps the cursor in front.
 */
#include "zarn/libs/cursor/cursor.h"

#include <algorithm>
#include <utility>

#include "engine/base/lookup.h"
#include "engine/display/display.h"
#include "engine/system/system.h"
#include "engine/window/window.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/text.h"

namespace Pondrel {
namespace {

// `isVisible` tests for more than this alpha, so a cursor that has finished fading counts as
// invisible.
constexpr double sleepingAlpha = 0.01;
constexpr double dotRadius = 5;
constexpr double pictureSide = 16;

const engine::DeviceProfile& profile() {
    return platform().system().device();
}

/// The nearer end when the value is beyond it.
double keptBetween(double value, double low, double high) {
    if (value < low) return low;
    return value > high ? high : value;
}

} // namespace

void Cursor::init(const Params& params) {
    // Clears the looks and timers of an earlier `init`, so that it can be called again.
    destroy();
    _params = params;
    _visual = display().newGroup();
    _visual->setPosition(display().screen().centre());
    hide();
    // The look must be added before it is chosen, because `setState` does not switch to a name it
    // does not know.
    addState(defaultState, display().newCircle(_visual, {}, dotRadius));
    setState(defaultState);

    if (onDesktop()) platform().window().setPointerVisible(false);
    if (onMobile()) {
        disable();
        platform().window().setPointerVisible(true);
    }
    // `sleep` does nothing without a current look, so this has to follow `setState`.
    if (_params.hideWhenIdle) sleep(true);
}

void Cursor::destroy() {
    _owner.cancelAll();
    _states.clear();
    _currentState.clear();
    _visual.reset();
    _isIdle = false;
}

void Cursor::update(double) {
    toFront();
    // There is no last position before the first placement or after `enableIdleTimer`. Waking here
    // starts the countdown even if the pointer never moves.
    if (isEnabled() && !_lastPosition) {
        wakeUp();
        _lastPosition = getPosition();
    }
    if (onDesktop() && !inSimulator()) platform().window().setPointerVisible(false);
}

void Cursor::show() {
    if (!onMobile() && isEnabled()) _visual->isVisible = true;
}

void Cursor::hide() {
    _visual->isVisible = false;
}

bool Cursor::isVisible() const {
    return _visual && _visual->isVisible && _visual->alpha > sleepingAlpha;
}

void Cursor::enable() {
    // This does not bring the cursor back into view; `show` must follow.
    if (!onMobile()) _isDisabled = false;
}

void Cursor::disable() {
    _isDisabled = true;
    hide();
}

void Cursor::toFront() {
    _visual->toFront();
}

bool Cursor::onMobile() const {
    const std::string name = Utilities::toLower(profile().platform);
    return name == "android" || name == "ios";
}

bool Cursor::onDesktop() const {
    const std::string& name = profile().platform;
    return profile().model == "Desktop" || name == "macos" || name == "win32" || name == "linux";
}

bool Cursor::onConsole() const {
    return profile().platform == "nx64";
}

bool Cursor::inSimulator() const {
    return profile().environment == "simulator";
}

void Cursor::setPosition(engine::Point position, bool quiet) {
    // Clamping comes before the comparison below, so pushing on against the edge of the screen
    // does not count as a move and lets the cursor go idle.
    position = keptOnScreen(position);
    if (isEnabled()) {
        _visual->setPosition(position);
        if (position != _lastPosition && !quiet) wakeUp();
    }
    _position = position;
    _lastPosition = position;
}

engine::Bounds Cursor::reachWith(engine::Point offset) const {
    const engine::Screen& screen = display().screen();
    const engine::Bounds safe = screen.safeArea();
    // Not the content bounds: their rounding varies with the position, and would read as a move.
    const engine::Size size = _visual->size();
    const engine::Point half{size.width * _visual->xScale / 2, size.height * _visual->yScale / 2};
    // With a safe area that starts at 0, a content width of 480, a cursor 16 wide at scale 1 and
    // an offset of 4, x may run from 4 to 468.
    return {safe.xMin + half.x - offset.x, safe.yMin + half.y - offset.y,
            safe.xMin + screen.contentWidth() - half.x - offset.x,
            safe.yMin + screen.contentHeight() - half.y - offset.y};
}

engine::Bounds Cursor::reach() const {
    engine::Bounds box = reachWith(getState()->position());
    for (const auto& [name, look] : _states) {
        const engine::Bounds its = reachWith(look->position());
        // Keeps the overlap of the boxes. If one look allows x from 8 to 472 and another from 0 to
        // 464, the result is 8 to 464.
        box = {std::max(box.xMin, its.xMin), std::max(box.yMin, its.yMin),
               std::min(box.xMax, its.xMax), std::min(box.yMax, its.yMax)};
    }
    return box;
}

engine::Point Cursor::keptOnScreen(engine::Point position) const {
    // Only the current look counts here, so the limits may be wider than those of `reach`.
    const engine::Bounds box = reachWith(getState()->position());
    return {keptBetween(position.x, box.xMin, box.xMax),
            keptBetween(position.y, box.yMin, box.yMax)};
}

engine::Point Cursor::getPosition() const {
    return _position.value_or(_visual->position());
}

void Cursor::setScale(double factor) {
    _visual->setScale(factor);
}

void Cursor::createState(const StateDefinition& definition) {
    if (definition.name.empty() || definition.image.empty()) return;
    const auto picture =
        display().newImageRect(_visual, definition.image, {pictureSide, pictureSide});
    // An offset of 0.5 on both axes moves the centre by 8, which puts a corner of the picture on
    // the cursor's point.
    picture->setPosition(definition.offset * pictureSide);
    if (definition.fillColour) picture->setFillColour(*definition.fillColour);
    addState(definition.name, picture);
}

void Cursor::addState(const std::string& name, const Object& object) {
    if (name.empty() || !object) return;
    // A different object under this name is removed first. Adding the same one again must not
    // remove it, as it is about to be stored.
    if (getState(name) != object) destroyState(name);
    _visual->insert(object);
    object->isVisible = name == _currentState;
    _states[name] = object;
}

void Cursor::destroyState(std::string_view name) {
    if (auto state = _states.extract(std::string(name))) state.mapped()->remove();
}

void Cursor::setState(std::string_view name) {
    // Choosing the current look again stops here, so it neither cuts a fade short nor tints anew.
    if (name == _currentState) return;
    if (_states.contains(name)) {
        // `unhighlight` reaches only the current look, so the one that is left must not stay
        // tinted.
        if (_isHighlighted) getState()->setFillColour(engine::white);
        _currentState = name;
        for (const auto& [itsName, state] : _states) state->isVisible = itsName == name;
    }
    // A fade under way already counts as idle, so changing the look during one jumps to its end.
    if (_isIdle) sleep(true);
    // The flag is already set, so this tints the new look without waking the cursor.
    if (_isHighlighted) highlight();
}

Cursor::Object Cursor::getState(std::string_view name) const {
    return engine::lookUp(_states, name.empty() ? _currentState : name).value_or(Object());
}

void Cursor::highlight() {
    // Asked for again every frame while the pointer rests on something of interest; only the
    // first asking wakes the cursor, or a pointer at rest there could never go idle.
    if (!std::exchange(_isHighlighted, true)) wakeUp();
    if (_params.highlightColour) getState()->setFillColour(*_params.highlightColour);
}

void Cursor::unhighlight() {
    _isHighlighted = false;
    getState()->setFillColour(engine::white);
}

void Cursor::sleep(bool immediate) {
    if (!getState()) return;
    if (immediate) {
        stopFade();
        _visual->alpha = sleepingAlpha;
    } else if (!_isIdle) {
        // Skipped when already idle, so repeated calls do not start the fade over.
        stopFade();
        _fade = platform().transitions().to(
            _owner, _visual, {.time = _params.idleFadeOutTime, .alpha = sleepingAlpha});
    }
    // Set when the fade begins, not when it ends, so for a while the cursor is both idle and
    // visible.
    _isIdle = true;
}

void Cursor::wakeUp() {
    if (getState()) _visual->alpha = 1;
    // A disabled cursor gets its opacity back but stays marked as it was, and no countdown starts.
    if (!isEnabled()) return;
    stopFade();
    _isIdle = false;
    startIdleTimer();
}

void Cursor::enableIdleTimer(std::optional<engine::Duration> idleTime,
                             std::optional<engine::Duration> fadeOutTime) {
    stopIdleTimer();
    // Forgetting the position makes the next `update` wake an enabled cursor, which starts a
    // countdown with the new times.
    _lastPosition.reset();
    _params.hideWhenIdle = true;
    _params.idleTime = idleTime.value_or(_params.idleTime);
    _params.idleFadeOutTime = fadeOutTime.value_or(_params.idleFadeOutTime);
}

void Cursor::disableIdleTimer() {
    // Stops the countdown only: a fade that has begun runs on, and a sleeping cursor sleeps until
    // it is woken.
    stopIdleTimer();
    _params.hideWhenIdle = false;
}

void Cursor::startIdleTimer() {
    // Keeps to one countdown at a time; an older one left running would send the cursor to sleep
    // too early.
    stopIdleTimer();
    if (!_params.hideWhenIdle) return;
    _idleTimer =
        platform().timers().performWithDelay(_owner, _params.idleTime, [this] { sleep(); });
}

void Cursor::stopIdleTimer() {
    platform().timers().cancel(_idleTimer);
}

void Cursor::stopFade() {
    platform().transitions().cancel(_fade);
}

} // namespace Pondrel
