#pragma once

#include "engine/input/events.h"

#include <variant>

/// What devices report, before Input makes events of it. Positions are in pixels.
namespace engine::raw {

enum class Button { Primary, Secondary, Middle };

struct MouseMove {
    Point pixel{};
};

struct MouseButton {
    Button button = Button::Primary;
    bool isDown = false;
};

/// One notch: each of x and y is -1, 0 or 1, and up and right are positive.
struct Wheel {
    Point notch{};
};

struct Finger {
    TouchEvent::Phase phase = TouchEvent::Phase::Began;
    Point pixel{};
    /// From 1; touch 0 is the mouse.
    int id = 1;
};

/// Typed characters, in UTF-8.
struct Text {
    std::string text{};
};

using Event = std::variant<MouseMove, MouseButton, Wheel, Finger, Text, KeyEvent, AxisEvent>;

} // namespace engine::raw
