#pragma once

#include "engine/display/shape.h"
#include "game/script.h"

namespace game {

/// Two black bars over the stage, which wait just off the top and the bottom of the screen. They
/// go, along with any slide that is under way, when this does.
class Letterbox {
public:
    Letterbox();

    void slideIn(Callback then);
    void slideOut(Duration delay, Callback then);
    void toFront();

private:
    /// `inset` is from each edge of the screen to the middle of its bar.
    void slide(double inset, Duration delay, Callback then);

    Owned<engine::Shape> _top;
    Owned<engine::Shape> _bottom;
    Owner _owner;
};

} // namespace game
