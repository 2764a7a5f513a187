#pragma once

#include "engine/base/geometry.h"
#include "engine/base/rgba.h"

namespace game::area3 {

/// Every shadow on the cabinet's screen falls this far down and to the right of what casts it.
inline constexpr engine::Point shadowOffset{1, 1};
inline constexpr engine::Rgba shadowColour{0, 0, 0, 0.5};
/// The alpha at which the screen's things count as faded out.
inline constexpr double faded = 0.01;

} // namespace game::area3
