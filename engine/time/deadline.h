#pragma once

#include "engine/base/duration.h"

#include <cmath>

namespace engine {

/// A time to compare with others. A tick is not a whole number of milliseconds, so without this
/// rounding thirty ticks could fall just short of 500 ms.
inline double wholeMicroseconds(Duration time) {
    return std::round(time.count() * 1000);
}

inline bool hasReached(Duration time, Duration deadline) {
    return wholeMicroseconds(time) >= wholeMicroseconds(deadline);
}

} // namespace engine
