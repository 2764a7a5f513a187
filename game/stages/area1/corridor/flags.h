#pragma once

#include "game/script.h"
#include "game/stages/area1/punchMachine/flags.h"

#include <array>

namespace game::area1 {

/// The rune keypad has been solved, and the wardroom door slid back.
constexpr Flag<bool> doorUnlocked{"area1-corridor", "doorUnlocked"};
/// The keypad's runes that are on, by key from the top left. The wall over the door repeats them.
constexpr Flag<std::array<bool, 15>> currentRunes{"area1-corridor-keypad", "currentRunes"};
/// The punch card lies on the corridor's window.
constexpr Flag<bool> cardPlaced{"area1-corridor-window", "cardPlaced"};
/// The key box's chain has been cut.
constexpr Flag<bool> chainRemoved{"area1-corridor-keyBox", "chainRemoved"};
/// The stores panel has opened.
constexpr Flag<bool> gridUnlocked{"area1-corridor-gridPuzzle", "gridUnlocked"};

} // namespace game::area1
