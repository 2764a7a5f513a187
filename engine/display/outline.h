#pragma once

#include "engine/base/geometry.h"
#include "engine/display/texture.h"

#include <vector>

namespace engine {

/// The polygon around the largest patch of pixels that are not transparent, in pixels from the
/// top-left corner, straying no more than `coarseness` from its edge. Empty when there is none.
std::vector<Point> traceOutline(const Bitmap& bitmap, double coarseness);

} // namespace engine
