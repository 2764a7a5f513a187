#pragma once

#include <string_view>

/// What the parts of the hint screen have in common. Sizes are in content units.
namespace adventure::hintStyle {

/// The section that holds its points of interest.
inline constexpr std::string_view section = "hints";

inline constexpr double titleSize = 18;
inline constexpr double nameSize = 13;
inline constexpr double textSize = 11.5;
inline constexpr double statusSize = 8;

} // namespace adventure::hintStyle
