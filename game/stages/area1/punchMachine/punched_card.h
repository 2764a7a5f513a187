#pragma once

#include "game/stages/area1/punchMachine/flags.h"
#include "zarn/inventory/inventory.h"

#include <algorithm>

namespace game::area1 {

/// The card is one item wherever it is, but once it has holes the player calls it what it is: the
/// punched card, on the machine, on the window and in the caption of picking it up.
inline bool isCardPunched() {
    const CardSlots slots = zarn->flags().get(cardSlots).value_or(CardSlots{});
    return std::ranges::any_of(slots, [](bool hole) { return hole; });
}

inline std::string_view cardName() {
    return isCardPunched() ? "|punched card|" : "|punch card|";
}

inline void pickUpCard() {
    if (isCardPunched()) {
        zarn->inventory().pickupItem("punchCard", {.text = "|I picked up the punched card.|"});
    } else {
        zarn->inventory().pickupItem("punchCard");
    }
}

} // namespace game::area1
