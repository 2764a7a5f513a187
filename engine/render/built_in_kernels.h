#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// The greatest standard deviation, in pixels, that one pass of the blur has the samples for.
inline constexpr double widestBlurPass = 2;

/// One direction of a Gaussian blur.
KernelCall blurPass(Point direction, double deviation);
/// Square blocks of so many screen pixels.
KernelCall pixelate(double numPixels);

} // namespace engine
