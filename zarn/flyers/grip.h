#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

namespace adventure {

/// The player's hold on an object, from a press to the next release. One pointer drags it; a
/// second finger pinches and twists it.
class Grip {
public:
    Grip(const Handle<engine::DisplayObject>& object, const PointerInput& press);

    void addFinger(const PointerInput& press);
    void move(const PointerInput& input);

private:
    struct Finger {
        int id;
        Point start;
        Point now;
    };

    void pinch();

    Handle<engine::DisplayObject> _object;
    Finger _first;
    std::optional<Finger> _second;
    bool _isTouch;
    Point _position;
    double _rotation;
    Point _scale;
};

} // namespace adventure
