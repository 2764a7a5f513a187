#pragma once

#include "game/script.h"

namespace game::area0 {

constexpr Flag<bool> leverReplaced{"area0-levers", "leverReplaced"};
/// The power is on.
constexpr Flag<bool> leversCompleted{"area0-levers", "leversCompleted"};
/// The player has yet to see the lobby's screen come on.
constexpr Flag<bool> leversJustCompleted{"area0-levers", "leversJustCompleted"};

} // namespace game::area0
