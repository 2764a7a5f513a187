#pragma once

#include "engine/display/paint.h"

#include <optional>

namespace adventure {

/// What `Core::applyModeFilter` would give a part of the interface, for a group that is to be
/// filtered as a whole.
std::optional<engine::Effect> interfaceModeFilter();

} // namespace adventure
