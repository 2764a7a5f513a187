#pragma once

#include <chrono>

namespace engine {

/// A span of game time; `count()` is in milliseconds. Write it as `500ms` or `2s`.
using Duration = std::chrono::duration<double, std::milli>;

inline constexpr int ticksPerSecond = 60;
inline constexpr Duration tickLength{1000.0 / ticksPerSecond};

} // namespace engine

using namespace std::chrono_literals;
