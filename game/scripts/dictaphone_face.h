#pragma once

#include "engine/base/geometry.h"

namespace game {

/// The face of a crew dictaphone as it lies on the screen, placed by its two lamps, which every
/// picture of one shows: so a click can be told from one key to the next.
class DictaphoneFace {
public:
    enum class Part {
        /// Beyond the case: its strap, and what the strap lies on.
        None,
        Case,
        RecordKey,
        RewindKey,
        PlayKey,
        FastForwardKey,
        StopKey,
        BatteryLamp,
        PlayLamp,
    };

    /// The centres of the lamps, in content units.
    DictaphoneFace(engine::Point batteryLamp, engine::Point playLamp);

    Part partAt(engine::Point point) const;
    /// Where a point lies on the face, in metres from its middle: x to the right, y up.
    engine::Point onFace(engine::Point point) const;
    /// Too small on the screen for a key to be told from its neighbours.
    bool isDistant() const;

private:
    engine::Point _batteryLamp;
    /// The screen's length of a metre along the face, and up it.
    engine::Point _across;
    engine::Point _up;
};

} // namespace game
