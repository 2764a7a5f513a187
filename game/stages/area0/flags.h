#pragma once

#include "game/script.h"

namespace game::area0 {

/// The terminal has been solved, and the player has yet to see the door move.
constexpr Flag<bool> doorJustOpened{"area0", "doorJustOpened"};
/// The door has at least begun to open.
constexpr Flag<bool> doorOpen{"area0", "doorOpen"};

} // namespace game::area0
