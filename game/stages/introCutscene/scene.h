#pragma once

#include "game/script.h"
#include "zarn/cinematic.h"
#include "zarn/hud/hud.h"

namespace game::intro {

/// A stage of the intro. It has no HUD, cannot be skipped, and starts over at every build.
class Scene : public StageScript {
public:
    void onBuild() final {
        enterArea("area0");
        zarn->cinematic().start({}, /*instant=*/true);
        begin();
    }

    void onUpdate(double) final { zarn->hud().hide(); }

private:
    virtual void begin() = 0;
};

} // namespace game::intro
