#pragma once

#include "game/script.h"

namespace game::area2 {

/// The valve wheel sits on the hatch's spindle.
constexpr Flag<bool> wheelPlaced{"area2-floorHatch", "wheelPlaced"};
/// The wheel has been turned, and the hatch stands open from then on.
constexpr Flag<bool> wheelTurned{"area2-floorHatch", "wheelTurned"};

} // namespace game::area2
