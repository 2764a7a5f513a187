#pragma once

#include "game/script.h"

#include <array>

namespace game::area1 {

/// One for each watch of the week: Monday to Sunday mornings, then afternoons, then nights.
using CardSlots = std::array<bool, 21>;

/// The punch card stands in the machine.
constexpr Flag<bool> cardInserted{"area1-punchMachine", "cardInserted"};
/// The card is on the timetable, its holes to be punched or filled.
constexpr Flag<bool> cardRecycled{"area1-punchMachine", "cardRecycled"};
/// The punched card waits to be taken.
constexpr Flag<bool> cardGenerated{"area1-punchMachine", "cardGenerated"};
/// The holes in the card, wherever it is.
constexpr Flag<CardSlots> cardSlots{"area1-punchMachine", "cardSlots"};

} // namespace game::area1
