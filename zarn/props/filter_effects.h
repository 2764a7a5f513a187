#pragma once

#include <string>

namespace adventure {

/// Defines a custom effect with the display under its own name, once, from "game/shaders/" or else
/// "zarn/assets/shaders/". False, and reported, when neither has it.
bool loadFilterEffect(const std::string& name);

} // namespace adventure
