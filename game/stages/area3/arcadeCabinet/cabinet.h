#pragma once

#include "game/stages/area3/caption_pulse.h"

namespace game::area3 {

/// The arcade cabinet in the corner of the wardroom. It takes the token, once, and then opens its
/// game at a press; after the first win its hatch is lit and holds the key.
class ArcadeCabinet : public ArcadeView {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3"});
        const bool isPrizeWaiting = isSet(arcadeComplete) && !hasPickedUp("key2");
        prop("key").setVisible(isPrizeWaiting);
        prop("hatchLight").setVisible(isPrizeWaiting);
        pulseCaptions();
        for (const std::string_view id : {"screen", "cabinet"})
            onClick(id, [] { startOrAskForMoney(); });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        return payWithToken(item);
    }

private:
    static void startOrAskForMoney() {
        if (isSet(tokenInserted)) {
            changeStage("area3-arcadeCabinet-screen");
        } else {
            say("|I'll have to pay to play the game. Money-grabbing developers!|");
        }
    }
};

} // namespace game::area3
