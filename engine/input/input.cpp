/*
 * Queues raw events and delivers them in order, spread over ticks so that code which looks once a
 * tick does not miss a short press. post adds to the queue, and update takes from its front until
 * it meets an event that is not yet due, which also holds up everything behind it. Each key of
 * each player has its own pace, while mouse, wheel and fingers share one. Deliveries run inside
 * the error trap and go to the signals, the display or Pointers.
 */
#include "engine/input/input.h"

#include "engine/display/display.h"
#include "engine/input/pointers.h"
#include "engine/time/clock.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int axisCount = 6;
constexpr int ticksHeldAtLeast = 1;
/// Whoever looks once a tick needs one tick to see a release and another to see the rest after it.
constexpr int ticksReleasedAtLeast = 2;
/// A notch takes a tick, so a wheel that spins freely would otherwise hold up the pointer behind
/// it for seconds. A hand turns no more than this in the time it takes to deliver them.
constexpr std::ptrdiff_t notchesWaitingAtMost = 8;

// Joins several lambdas into one callable, from which std::visit picks the overload for the kind
// of event.
template <typename... Functions>
struct Overloaded : Functions... {
    using Functions::operator()...;
};
template <typename... Functions>
Overloaded(Functions...) -> Overloaded<Functions...>;

} // namespace

Input::Input(Display& display, const Clock& clock, ErrorTrap& trap, bool hasMouse)
    : mouse(&trap), key(&trap), axis(&trap), touch(&trap), tap(&trap), _display(display),
      _clock(clock), _trap(trap),
      _pointers(std::make_unique<Pointers>(*this, display, clock, hasMouse)) {}

Input::~Input() = default;

void Input::setMultitouch(bool isOn) {
    _pointers->isMultitouch = isOn;
}

int Input::connect(std::string displayName, Callback vibrate) {
    // Takes the lowest free number: with players 1 and 3 connected, the next is 2.
    int player = 1;
    while (std::ranges::count(_devices, player, &InputDevice::playerNumber) > 0) ++player;
    _devices.push_back({.descriptor = fmt::format("Gamepad {}", player),
                        .displayName = std::move(displayName),
                        .playerNumber = player,
                        .vibrate = std::move(vibrate)});
    return player;
}

void Input::disconnect(int playerNumber) {
    const auto isThatPlayers = [&](const InputDevice& device) {
        return device.playerNumber == playerNumber;
    };
    if (std::erase_if(_devices, isThatPlayers) == 0) return;
    // A controller that is pulled out must not leave a button held or a stick pushed.
    for (const auto& [id, pace] : _keys) {
        // Goes through the keys this player has used, held or not; deliverKey drops the release of
        // one that is already up. post only queues, so _keys does not change during the loop.
        if (id.first == playerNumber)
            post(KeyEvent{.keyName = id.second, .playerNumber = id.first});
    }
    for (int number = 1; number <= axisCount; ++number) {
        post(AxisEvent{.axis = number, .value = 0, .playerNumber = playerNumber});
    }
}

void Input::post(raw::Event event) {
    const auto isNotch = [](const raw::Event& queued) {
        return std::holds_alternative<raw::Wheel>(queued);
    };
    // With eight notches waiting, a ninth is dropped. Other kinds of event are not limited.
    if (isNotch(event) && std::ranges::count_if(_queue, isNotch) >= notchesWaitingAtMost) return;
    _queue.push_back(std::move(event));
}

bool Input::isIdle() const {
    return _queue.empty() && !_pointers->isScrolling();
}

void Input::update() {
    _pointers->endScroll();
    while (!_queue.empty() && isDue(_queue.front())) {
        // Taken off the queue before delivery, so an event whose handler throws is not delivered
        // again, and a handler may post more.
        const raw::Event event = std::move(_queue.front());
        _queue.pop_front();
        _trap.trap([&] { deliver(event); });
    }
}

// Stick movement and text are due as soon as they reach the front. Mouse moves wait for the
// pointer's pace although they do not change it, so a click is not seen to move before its tick is
// over.
bool Input::isDue(const raw::Event& event) {
    const auto isReady = [this](const Pace& pace) { return _clock.ticks() >= pace.readyTick; };
    return std::visit(Overloaded{[&](const KeyEvent& key) { return isReady(paceOf(key)); },
                                 [](const AxisEvent&) { return true; },
                                 [](const raw::Text&) { return true; },
                                 [&](const auto&) { return isReady(_pointerPace); }},
                      event);
}

void Input::deliver(const raw::Event& event) {
    std::visit(Overloaded{[&](const KeyEvent& key) { deliverKey(key); },
                          [&](const AxisEvent& moved) { axis.emit(moved); },
                          [&](const raw::Text& typed) { _display.type(typed.text); },
                          [&](const raw::MouseMove& move) { _pointers->deliver(move); },
                          [&](const raw::MouseButton& button) {
                              noteChange(_pointerPace, button.isDown);
                              _pointers->deliver(button);
                          },
                          [&](const raw::Wheel& wheel) {
                              // A notch has no release, so it counts as a press and keeps the next
                              // pointer event for a later tick.
                              noteChange(_pointerPace, true);
                              _pointers->deliver(wheel);
                          },
                          [&](const raw::Finger& finger) {
                              // Only the start and end of a touch set the pace; any number of
                              // moves can be delivered in one tick.
                              if (finger.phase != TouchEvent::Phase::Moved) {
                                  noteChange(_pointerPace,
                                             finger.phase == TouchEvent::Phase::Began);
                              }
                              _pointers->deliver(finger);
                          }},
               event);
}

void Input::deliverKey(const KeyEvent& event) {
    const bool isKeyboard = event.playerNumber == 0;
    // The display is offered keyboard presses first, repeats included. One that it takes leaves
    // the pace alone, so if the key was up, its release is dropped below as no change.
    if (event.isDown && isKeyboard && _display.dispatch(event)) return;
    Pace& pace = paceOf(event);
    // Listeners hear only real changes: no repeats, no second press of a key that is down and no
    // release of one that is up.
    if (event.isRepeat || event.isDown == pace.isDown) return;
    noteChange(pace, event.isDown);
    const bool isHandled = key.emit(event);
    // Waits for the release, and fires only when no listener handled it.
    if (!isHandled && !event.isDown && event.keyName == "back") unhandledBack.emit();
}

void Input::noteChange(Pace& pace, bool isDown) const {
    // A press delivered at tick 10 lets the release through from tick 11; a release at tick 11
    // lets the next press through from tick 13.
    pace = {isDown, _clock.ticks() + (isDown ? ticksHeldAtLeast : ticksReleasedAtLeast)};
}

Input::Pace& Input::paceOf(const KeyEvent& event) {
    // Makes an entry for a key when it is first seen, which is how disconnect knows what to
    // release.
    return _keys[{event.playerNumber, event.keyName}];
}

} // namespace engine
