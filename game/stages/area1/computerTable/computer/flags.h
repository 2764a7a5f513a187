#pragma once

#include "game/script.h"

namespace game::area1 {

/// "menu", "workSchedule" or "notes".
constexpr Flag<std::string> currentScreen{"area1-computerTable-computer", "currentScreen"};
/// The page of the notes, from 1.
constexpr Flag<int> currentNoteIndex{"area1-computerTable-computer", "currentNoteIndex"};

} // namespace game::area1
