#pragma once

#include "game/stages/area3/arcadeCabinet/flags.h"

namespace game::area3 {

/// A stage that shows the arcade's screen, where "INSERT COIN" or "TAP TO BEGIN" pulses for as
/// long as the stage stands, and the one that is shown says whether the token is in.
class ArcadeView : public StageScript {
protected:
    /// The alpha of a caption at the dim end of its pulse, which still takes a click.
    static constexpr double faded = 0.01;

    void pulseCaptions() {
        showCaption();
        fade(faded);
    }

    void showCaption() {
        const bool isPaid = isSet(tokenInserted);
        prop("insertCoin").setVisible(!isPaid);
        prop("tapToBegin").setVisible(isPaid);
    }

    /// The token goes in, once, and the game starts when it has dropped.
    bool payWithToken(std::string_view item) {
        if (item != "token" || isSet(tokenInserted)) return false;
        set(tokenInserted);
        showCaption();
        drop("token");
        play("area3-tokenInsert", [] { changeStage("area3-arcadeCabinet-screen"); });
        return true;
    }

private:
    void fade(double alpha) {
        const double next = alpha == 1 ? faded : 1;
        tween(prop("tapToBegin"), {.time = 500ms, .delay = 250ms, .alpha = alpha});
        tween(prop("insertCoin"),
              {.time = 500ms, .delay = 250ms, .alpha = alpha, .onComplete = [this, next] {
                   fade(next);
               }});
    }
};

} // namespace game::area3
