#pragma once

#include "game/stages/area4/flags.h"

namespace game::area4 {

// The inner door and the airlock beyond it. Saved games hold these under the door's name.

/// The wire panel has just powered the door, which the door shows on the next visit.
constexpr Flag<bool> doorJustOnline{"area4-door", "doorJustOnline"};
/// The door's wheel has been turned once with power, and stays drawn as turned.
constexpr Flag<bool> wheelTurned{"area4-door", "wheelTurned"};
/// The airlock is flooded and its sea door stands open.
constexpr Flag<bool> bigDoorOpen{"area4-door", "bigDoorOpen"};
/// The sea door has been opened at least once.
constexpr Flag<bool> bigDoorHasBeenOpened{"area4-door", "bigDoorHasBeenOpened"};

} // namespace game::area4
