/*
 * Keeps the state of the mouse and of each touch in progress. The mouse's primary button acts as a
 * touch too, so both kinds of device meet in sendTouch, which calls sendTap when a touch ends
 * without having strayed. Touches and taps go to the display first, and to the Input signals only
 * if it does not handle them.
 */
#include "engine/input/pointers.h"

#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"

#include <cmath>

namespace engine {
namespace {

using Phase = TouchEvent::Phase;

constexpr int mouseTouchId = 0;
/// How far, in content units, a touch may wander and still be a tap.
constexpr double tapReach = 8;
constexpr double doubleTapReach = 16;
constexpr Duration doubleTapTime = 400ms;

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

Pointers::Pointers(Input& input, Display& display, const Clock& clock, bool hasMouse)
    : _input(input), _display(display), _clock(clock),
      _hasMouse(hasMouse), _mouse{.position = display.screen().centre()} {}

void Pointers::deliver(const raw::MouseMove& move) {
    const Point position = _display.screen().pixelToContent(move.pixel);
    const bool hasMoved = std::exchange(_mouse.position, position) != position;
    sendMouse();
    // With the primary button up there is no touch 0, and sendTouch drops this.
    if (hasMoved) sendTouch(Phase::Moved, position, mouseTouchId);
}

void Pointers::deliver(const raw::MouseButton& button) {
    switch (button.button) {
    case raw::Button::Primary: _mouse.isPrimaryDown = button.isDown; break;
    case raw::Button::Secondary: _mouse.isSecondaryDown = button.isDown; break;
    case raw::Button::Middle: _mouse.isMiddleDown = button.isDown; break;
    }
    sendMouse();
    if (button.button != raw::Button::Primary) return;
    sendTouch(button.isDown ? Phase::Began : Phase::Ended, _mouse.position, mouseTouchId);
}

void Pointers::deliver(const raw::Wheel& wheel) {
    // The notch stays in _mouse, and so in later mouse events, until another report such as
    // endScroll's zero notch replaces it.
    _mouse.scroll = wheel.notch;
    sendMouse();
}

void Pointers::deliver(const raw::Finger& finger) {
    sendTouch(finger.phase, _display.screen().pixelToContent(finger.pixel), finger.id);
}

void Pointers::endScroll() {
    if (isScrolling()) deliver(raw::Wheel{});
}

void Pointers::sendMouse() {
    if (_hasMouse) _input.mouse.emit(_mouse);
}

void Pointers::sendTouch(Phase phase, Point position, int id) {
    if (phase == Phase::Began) {
        // A finger refused here has no entry, so its later moves and its end are dropped below.
        if (_touches.contains(id) || (!isMultitouch && !_touches.empty())) return;
        _touches[id] = {.start = position};
    }
    const auto entry = _touches.find(id);
    if (entry == _touches.end()) return;
    // Once set, this stays: a touch that wanders 10 units and comes back is no tap, while one that
    // reaches exactly 8 still is.
    entry->second.hasStrayed |= distance(position, entry->second.start) > tapReach;
    const Touch touch = entry->second;
    if (phase == Phase::Ended || phase == Phase::Cancelled) _touches.erase(entry);

    const TouchEvent event{.phase = phase, .position = position, .start = touch.start, .id = id};
    if (!_display.dispatch(event)) _input.touch.emit(event);
    if (phase == Phase::Ended && !touch.hasStrayed) sendTap(position);
}

void Pointers::sendTap(Point position) {
    const bool isDouble = _firstTap && _clock.now() - _firstTap->time <= doubleTapTime &&
                          distance(position, _firstTap->position) <= doubleTapReach;
    // A double tap uses up the first. Taps in one place at 0, 300 and 600 ms count 1, 2 and 1; at
    // 0 and 500 ms they count 1 and 1, and the second can begin a new pair.
    _firstTap = isDouble ? std::nullopt : std::optional(Tap{position, _clock.now()});
    const TapEvent event{.position = position, .numTaps = isDouble ? 2 : 1};
    if (!_display.dispatch(event)) _input.tap.emit(event);
}

} // namespace engine
