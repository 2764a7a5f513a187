/*
 * Drains SDL's event queue and turns what it finds into the engine's own input and system events.
 * Mouse, wheel, key, text and finger events are posted to Input, with positions in drawable
 * pixels; events with no case of their own go to the controllers. Window and app events lead to a
 * redraw, or to a suspend or resume that is emitted only on a change.
 */
#include "engine/window/event_pump.h"

#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

/// Input keeps fewer than this waiting.
constexpr std::int64_t notchesOfAnEventAtMost = 64;

double signOf(int amount) {
    return (amount > 0) - (amount < 0);
}

} // namespace

void EventPump::pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return _engine.quit();
    case SDL_APP_WILLENTERBACKGROUND: return setSuspended(true);
    case SDL_APP_DIDENTERFOREGROUND: return setSuspended(false);
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    case SDL_MOUSEWHEEL: return handleWheel(event.wheel);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_TEXTINPUT: return _engine.input().post(raw::Text{event.text.text});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    default: return _controllers.handle(event);
    }
}

void EventPump::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return setSuspended(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A restored or maximised window has to be drawn again too, so it shares the invalidation
    // below.
    case SDL_WINDOWEVENT_MAXIMIZED: setSuspended(false); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return _engine.display().invalidate();
    default: return;
    }
}

void EventPump::handleWheel(const SDL_MouseWheelEvent& event) {
    // One event may hold several notches. A touch pad also reports the fractions between
    // notches, as zeros.
    const auto notchesOf = [](int amount) {
        // Widened before abs(), since the lowest int has no positive counterpart in an int.
        return std::min<std::int64_t>(std::abs(std::int64_t{amount}), notchesOfAnEventAtMost);
    };
    const auto x = notchesOf(event.x);
    const auto y = notchesOf(event.y);
    // Each turn posts one notch per axis until that axis runs out: x = -3 with y = 1 gives (-1,
    // 1), (-1, 0), (-1, 0). Zeros on both axes post nothing.
    for (std::int64_t count = 0; count < std::max(x, y); ++count) {
        _engine.input().post(
            raw::Wheel{{count < x ? signOf(event.x) : 0, count < y ? signOf(event.y) : 0}});
    }
}

void EventPump::handleButton(const SDL_MouseButtonEvent& event) {
    // The pointer is moved first, so that the press or release lands where it happened.
    const auto post = [&](raw::Button button) {
        moveMouse(event.x, event.y);
        _engine.input().post(raw::MouseButton{button, event.state == SDL_PRESSED});
    };
    if (event.button == SDL_BUTTON_LEFT) post(raw::Button::Primary);
    if (event.button == SDL_BUTTON_RIGHT) post(raw::Button::Secondary);
    if (event.button == SDL_BUTTON_MIDDLE) post(raw::Button::Middle);
}

void EventPump::handleKey(const SDL_KeyboardEvent& event) {
    auto name = nameOfKey(event.keysym.sym, event.keysym.scancode);
    if (!name) return;
    _engine.input().post(KeyEvent{.keyName = std::move(*name),
                                  .isDown = event.state == SDL_PRESSED,
                                  .isCtrlDown = (event.keysym.mod & KMOD_CTRL) != 0,
                                  .isRepeat = event.repeat != 0});
}

void EventPump::handleFinger(const SDL_TouchFingerEvent& event) {
    using Phase = TouchEvent::Phase;
    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Began
                        : event.type == SDL_FINGERUP ? Phase::Ended
                                                     : Phase::Moved;
    if (phase == Phase::Began) {
        // Id 0 is given out only when no finger is down. If fingers 0 and 1 are down and 0 lifts,
        // the next one gets 2, so the mouse is not taken over in the middle of a gesture.
        _fingers.emplace(event.fingerId, _fingers.empty() ? 0 : ++_lastTouchId);
    }
    const auto finger = _fingers.find(event.fingerId);
    if (finger == _fingers.end()) return;
    const int id = finger->second;
    // The id was copied above because erasing invalidates the iterator.
    if (phase == Phase::Ended) _fingers.erase(finger);

    const Size screen = _engine.window().pixelSize();
    // SDL gives finger positions as fractions of the window, so 0.5 on a drawable 1280 pixels wide
    // becomes 640.
    const Point pixel{event.x * screen.width, event.y * screen.height};
    Input& input = _engine.input();
    if (id != 0) return input.post(raw::Finger{phase, pixel, id});
    input.post(raw::MouseMove{pixel});
    if (phase != Phase::Moved) input.post(raw::MouseButton{.isDown = phase == Phase::Began});
}

void EventPump::moveMouse(int x, int y) {
    // SDL reports the mouse in window units. A window 800 units wide with a drawable of 1600
    // pixels has a density of 2, so x = 100 is posted as 200. The ratio of the widths serves both
    // axes.
    const double density = _engine.window().pixelSize().width / _engine.window().size().width;
    _engine.input().post(raw::MouseMove{{x * density, y * density}});
}

void EventPump::setSuspended(bool isSuspended) {
    // Minimising and going to the background can both report the same state, and only the first
    // report is passed on.
    if (std::exchange(_isSuspended, isSuspended) == isSuspended) return;
    _engine.systemEvent().emit(isSuspended ? SystemEvent::Suspend : SystemEvent::Resume);
}

} // namespace engine
