#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The buttons laid over the stage during play.
class Hud {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    bool input(const PointerInput&) { return false; }
    /// Whether a click here would be taken before it reached the stage.
    bool covers(Point) const { return false; }
    void button(const Pondrel::ButtonEvent&) {}
    void hide() {}
    void show() {}
    bool isVisible() const { return true; }
    void toFront() {}
    bool isPositionOverBackButton(Point) const { return false; }
    std::optional<Bounds> previousStageZone() const { return {}; }
    void hideBuildLabel() {}
    void showBuildLabel() {}
    std::map<std::string, Handle<engine::DisplayObject>> getButtons() const { return {}; }
};

} // namespace adventure
