#pragma once

#include "engine/input/events.h"
#include "zarn/core/pointer.h"
#include "zarn/libs/input/buttons.h"

namespace adventure {

/// Offers touches, taps, buttons and the frame's pointer to the framework objects, from the one
/// that is drawn on top down to the theatre, until one takes them.
class InputRouter {
public:
    explicit InputRouter(Pointer& pointer);

    /// The hover of every frame. On the desktop it is also the theatre's only source of presses.
    void hover(Point position);

private:
    void touch(const PointerInput& input);
    void tap(const engine::TapEvent& event);
    void button(const Pondrel::ButtonEvent& event);

    Pointer& _pointer;
    Owner _owner;
};

} // namespace adventure
