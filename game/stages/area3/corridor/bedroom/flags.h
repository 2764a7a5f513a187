#pragma once

#include "game/script.h"

#include <array>

namespace game::area3 {

constexpr int lowestLevel = 1;
constexpr int highestLevel = 7;
using Levels = std::array<int, 7>;

/// The liquid of each tube, from the sand up.
constexpr auto currentScales =
    Flag<Levels>{"area3-corridor-bedroom", "currentScales"}.within(lowestLevel, highestLevel);
/// The tubes stand at their signs' lines, and the hatch is open.
constexpr Flag<bool> hatchUnlocked{"area3-corridor-bedroom-zodiacPuzzle", "hatchUnlocked"};

/// Ram, Bull, Twins, Crab, Lion, Scorpion, Fishes: each at the line where the mural paints its
/// stars.
constexpr Levels zodiacLevels{5, 2, 7, 4, 1, 6, 2};

/// The stored levels, or a new draw that is not already the answer.
Levels levelsOrNewDraw();
/// How tall a tube's liquid stands at a level; `full` at the top, which the room's lower view
/// stretches.
double liquidScale(int level, double full = 1);

} // namespace game::area3
