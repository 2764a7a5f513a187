#pragma once

#include "game/script.h"

namespace game::area1 {

/// The chart box is open.
constexpr Flag<bool> sliderComplete{"area1-sliderPuzzle", "sliderComplete"};

} // namespace game::area1
