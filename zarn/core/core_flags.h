#pragma once

#include "zarn/flags/flag.h"

#include <string>

/// The flags that Core keeps in every slot, or shares with the menus.
namespace adventure::coreFlags {

/// In frames.
inline constexpr auto playTime = Flag<long>{"game-playTime"}.within(0, 1e12);
/// The version of the game in which the slot was first opened.
inline constexpr Flag<std::string> originalVersion{"originalVersion"};
inline constexpr Flag<bool> frontendClosed{"frontendClosed"};
inline constexpr Flag<bool> playGamePressed{"playGamePressed"};
inline constexpr Flag<bool> gameStarted{"gameStarted"};
/// Set while a list is being scrolled with a stick, which must then leave the cursor alone.
inline constexpr Flag<bool> manuallyScrolling{"cursor-manuallyScrolling"};

} // namespace adventure::coreFlags
