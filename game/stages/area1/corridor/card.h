#pragma once

#include "game/stages/area1/corridor/flags.h"

namespace game::area1 {

/// Shows the punch card on the window, if it lies there, with a gap for every punched slot.
inline void showCardOnWindow(const PropList& card, const PropList& pieces) {
    card.hide();
    pieces.hide();
    if (!zarn->flags().isSet(cardPlaced)) return;
    const auto slots = zarn->flags().get(cardSlots).value_or(CardSlots{});
    for (Prop& piece : pieces) {
        const int slot = piece.index();
        piece.setLit(slot < 1 || slot > static_cast<int>(slots.size()) || !slots[slot - 1]);
    }
    card.show();
    pieces.show();
}

} // namespace game::area1
