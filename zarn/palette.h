/*
 * Defines the shared colours as opaque base tones, with a few translucent ones derived from them,
 * and the common measures, all as compile-time constants.
 */
#pragma once

#include "engine/base/rgba.h"

/// The colours and measures that all the panels share; docs/interface.md says what each is for.
namespace adventure::palette {

inline constexpr engine::Rgba ink{0.024, 0.067, 0.086};
inline constexpr engine::Rgba deep{0.055, 0.153, 0.188};
inline constexpr engine::Rgba steel{0.184, 0.310, 0.345};
inline constexpr engine::Rgba mist{0.576, 0.678, 0.690};
inline constexpr engine::Rgba cream{0.953, 0.922, 0.839};
inline constexpr engine::Rgba paper{0.914, 0.875, 0.769};
inline constexpr engine::Rgba brass{0.890, 0.690, 0.294};
inline constexpr engine::Rgba sea{0.310, 0.820, 0.753};
inline constexpr engine::Rgba rust{0.851, 0.376, 0.231};

// These three follow their base colour, so a change to ink also alters the panels and shades, and
// a change to brass alters the rims.
inline constexpr engine::Rgba panel = ink.withAlpha(0.88);
inline constexpr engine::Rgba shade = ink.withAlpha(0.6);
inline constexpr engine::Rgba rim = brass.withAlpha(0.5);

inline constexpr double cornerRadius = 4;
inline constexpr double rimWidth = 0.75;
inline constexpr double padding = 10;

} // namespace adventure::palette
