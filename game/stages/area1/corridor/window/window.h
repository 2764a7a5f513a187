#pragma once

#include "game/stages/area1/corridor/card.h"
#include "game/stages/area1/corridor/close_up.h"
#include "game/stages/area1/punchMachine/punched_card.h"

namespace game::area1 {

/// The small lit window of the corridor, painted with runes, where the punch card is laid. Its
/// punched slots bare the runes of the door's code.
class CardWindow : public CorridorCloseUp {
public:
    void onBuild() override {
        enterFromCorridor();
        showCard();
        onClick("card", [this] { takeCard(); });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "punchCard") return false;
        play("area1-placePunchCardOnWindow");
        set(cardPlaced);
        drop("punchCard");
        showCard();
        return true;
    }

private:
    void showCard() {
        showCardOnWindow(props("card"), props("piece"));
        prop("card").setName(std::string(cardName()));
    }

    void takeCard() {
        if (isSet(doorUnlocked)) {
            say("|I get the feeling I won't need this any more so I'll just leave it here.|");
            return;
        }
        pickUpCard();
        set(cardPlaced, false);
        showCard();
    }
};

} // namespace game::area1
