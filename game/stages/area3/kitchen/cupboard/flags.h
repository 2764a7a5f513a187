#pragma once

#include "game/script.h"

#include <array>

namespace game::area3 {

/// Which of the ten switches under the foods are on, from the left.
using Switches = std::array<bool, 10>;

constexpr Flag<Switches> currentSequence{"area3-kitchen-cupboard", "currentSequence"};
constexpr Flag<bool> cupboardUnlocked{"area3-kitchen-cupboard", "cupboardUnlocked"};

} // namespace game::area3
