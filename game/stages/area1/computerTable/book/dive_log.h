#pragma once

#include "game/scripts/tamsel.h"

namespace game::area1 {

/// Aune's dive log, open at the two bearings that the chart box wants.
class DiveLog : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1-computerTable"});
        script<Tamsel>().sayLine("tamselBook");
    }
};

} // namespace game::area1
