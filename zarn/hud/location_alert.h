#pragma once

#include "zarn/hud/hud_button.h"

namespace adventure {

/// Draws the eye to the map's button while a location waits to be visited: with a mark on its
/// corner, and by bouncing it once a location has been announced.
class LocationAlert {
public:
    /// The button must be in its place already.
    LocationAlert(const HudButton& button, const HudButton::Look& look);

    void update();
    void rest() { _button->y = _restingY; }

private:
    void rise();
    void drop();

    Handle<engine::Group> _button;
    Handle<engine::Shape> _mark;
    double _restingY;
    double _iconHeight;
    Owner _owner;
};

} // namespace adventure
