#pragma once

#include "engine/base/duration.h"
#include "engine/input/raw_input.h"

#include <map>
#include <optional>

namespace engine {

class Clock;
class Display;
class Input;

/// Follows the mouse and the fingers, and makes mouse events, touches and taps of what they do.
class Pointers {
public:
    Pointers(Input& input, Display& display, const Clock& clock, bool hasMouse);

    void deliver(const raw::MouseMove& move);
    void deliver(const raw::MouseButton& button);
    void deliver(const raw::Wheel& wheel);
    void deliver(const raw::Finger& finger);

    /// Whether the last mouse event carried a wheel notch.
    bool isScrolling() const { return _mouse.scroll != Point{}; }
    void endScroll();

    bool isMultitouch = false;

private:
    struct Touch {
        Point start;
        bool hasStrayed = false;
    };
    struct Tap {
        Point position;
        Duration time;
    };

    void sendMouse();
    void sendTouch(TouchEvent::Phase phase, Point position, int id);
    void sendTap(Point position);

    Input& _input;
    Display& _display;
    const Clock& _clock;
    bool _hasMouse;
    MouseEvent _mouse;
    std::map<int, Touch> _touches;
    /// A single tap, which the next may make a double.
    std::optional<Tap> _firstTap;
};

} // namespace engine
