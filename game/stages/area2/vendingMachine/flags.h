#pragma once

#include "game/script.h"

namespace game::area2 {

/// The right order has been keyed in, and the machine has let go of its disks.
constexpr Flag<bool> vendingMachineComplete{"area2-vendingMachine", "vendingMachineComplete"};
/// The order has been solved, and the player has yet to see the disks drop.
constexpr Flag<bool> vendingMachineJustCompleted{"area2-vendingMachine",
                                                 "vendingMachineJustCompleted"};

} // namespace game::area2
