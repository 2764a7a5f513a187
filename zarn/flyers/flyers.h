#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The loose documents over the stage.
class Flyers {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    bool input(const PointerInput&) { return false; }
    bool tap(const engine::TapEvent&) { return false; }
    /// Offers the frame's hover record; the flyer that takes it becomes the primary one.
    bool hover(const PointerInput&) { return false; }
    bool hasPrimaryFlyer() const { return false; }
    bool pointInBounds(Point) const { return false; }
    void removeAllFlyers() {}
};

} // namespace adventure
