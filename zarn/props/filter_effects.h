#pragma once

#include <string>

namespace adventure {

/// Defines a custom effect with the display under its own name, once, from "game/shaders/" or else
/// "zarn/assets/shaders/". False, and reported, when neither has it. An effect is "<name>.json",
/// which gives its `parameters`, its GLSL `sources` in that folder, and `isTimeDriven`.
bool loadFilterEffect(const std::string& name);

} // namespace adventure
