#pragma once

#include "zarn/types.h"

#include <optional>

namespace adventure {

/// What the mouse, a finger or the on-screen cursor is doing. It is offered along a chain of
/// `input` hooks until one answers true.
///
/// A click arrives as JustPressed, Pressed, JustReleased and Released; only JustReleased is the
/// release. Between them, every frame sends a record with no phase.
struct PointerInput {
    Point position{};
    /// Nothing while the pointer only hovers.
    std::optional<ButtonState> phase{};
    /// On the frame's hover record: the state of the interact action's first button.
    std::optional<ButtonState> state{};
    /// Where a finger came down.
    std::optional<Point> start{};
    /// Tells simultaneous fingers apart.
    int id = 0;
    bool wasTouch = false;
    bool wasFromButton = false;

    bool isPress() const { return phase == ButtonState::JustPressed; }
    bool isHeld() const { return phase == ButtonState::Pressed; }
    bool isRelease() const { return phase == ButtonState::JustReleased; }
    bool isHover() const { return !phase; }
};

} // namespace adventure
