#pragma once

#include "game/script.h"

namespace game::area1 {

/// The hatch, open, with the ladder down to the crew's quarters.
class OpenHatch : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1"});
        onClick("ladder", [] { leaveChapter(2, "area3"); });
    }
};

} // namespace game::area1
