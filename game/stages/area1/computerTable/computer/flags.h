#pragma once

#include "game/script.h"

#include <array>

namespace game::area1 {

/// The three digits of the computer's lock, each 1 to 9.
constexpr auto currentCode =
    Flag<std::array<int, 3>>{"area1-computerTable-computer", "currentCode"}.within(1, 9);
/// The lock has been opened once, so that any arrow logs in from then on.
constexpr Flag<bool> pinSolved{"area1-computerTable-computer", "pinSolved"};
/// The computer shows its screens and not its lock.
constexpr Flag<bool> loggedIn{"area1-computerTable-computer", "loggedIn"};
/// "menu", "workSchedule" or "notes".
constexpr Flag<std::string> currentScreen{"area1-computerTable-computer", "currentScreen"};
/// The page of the notes, from 1.
constexpr Flag<int> currentNoteIndex{"area1-computerTable-computer", "currentNoteIndex"};
/// The disk in each of the six drives, from the left; 0 for none.
constexpr auto currentDisks =
    Flag<std::array<int, 6>>{"area1-computerTable-computer", "currentDisks"}.within(0, 6);

constexpr std::array<int, 3> firstCode{1, 1, 1};

} // namespace game::area1
