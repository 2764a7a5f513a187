#pragma once

#include "engine/display/shape.h"
#include "engine/display/text.h"
#include "game/script.h"

namespace game {

/// Two black bars over the stage, which wait just off the top and the bottom of the screen. They
/// go, along with any slide that is under way, when this does.
class Letterbox {
public:
    Letterbox();

    void slideIn(Callback then);
    /// A line in the bottom bar. It follows the bar at each `toFront`.
    void label(const std::string& text);
    void slideOut(Duration delay, Callback then);
    void toFront();

private:
    /// `inset` is from each edge of the screen to the middle of its bar.
    void slide(double inset, Duration delay, Callback then);

    Owned<engine::Shape> _top;
    Owned<engine::Shape> _bottom;
    Owned<engine::Text> _label;
    Owner _owner;
};

} // namespace game
