#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The tutorial cards.
class Notifications {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    bool input(const PointerInput&) { return false; }
    /// Whether a click here would be taken before it reached the stage.
    bool covers(Point) const { return false; }
    void show() {}
    void hide() {}
    void setUpCameraTutorial() {}
};

} // namespace adventure
