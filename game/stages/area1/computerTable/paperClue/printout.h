#pragma once

#include "game/script.h"

namespace game::area1 {

/// Farrow's log of failed logins, in the cabinet under the desk, which closes behind the player.
class Printout : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1-computerTable"});
        if (cameFrom("area1-computerTable")) play("generic-paper");
    }

    bool onGoToPreviousStage() override {
        play("area1-cabinetClose");
        return false;
    }
};

} // namespace game::area1
