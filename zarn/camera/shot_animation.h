#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/types.h"

namespace adventure {

/// What the player sees of a shot: a flash, and a framed copy of the photo that shrinks and flies
/// to the HUD's camera button.
class ShotAnimation {
public:
    /// From the `display` record of the camera's configuration.
    explicit ShotAnimation(const Json& config);

    void flash();
    /// The picture becomes the flying copy.
    void fly(Owned<engine::Shape> picture, Callback onLanded);
    bool isFlying() const { return static_cast<bool>(_copy); }
    /// Ends the flight without its callback.
    void removeCopy();
    /// Ends the flash too.
    void cancel();
    void toFront();

private:
    void flyToButton(Callback onLanded);

    Duration _time = 250ms;
    double _scale = 0.75;
    double _borderSize = 0;
    Owned<engine::Group> _copy;
    Owned<engine::Shape> _flash;
    Owner _owner;
};

} // namespace adventure
