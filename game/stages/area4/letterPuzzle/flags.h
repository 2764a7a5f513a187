#pragma once

#include "game/script.h"

namespace game::area4 {

/// The cabinet has heard its lock give, and has yet to swing open where the player can see it.
constexpr Flag<bool> cabinetJustUnlocked{"area4-letterPuzzle", "cabinetJustUnlocked"};

} // namespace game::area4
