/*
 * Holds the flag that the hatch keypad sets and Operations reads to draw the hatch and choose its
 * stage.
 */
#pragma once

#include "game/script.h"

namespace game::area1 {

constexpr Flag<bool> hatchUnlocked{"area1-floorHatch-keypad", "hatchUnlocked"};

} // namespace game::area1
