#pragma once

#include "game/scripts/lamps.h"
#include "game/stages/area3/corridor/bedroom/hatch_view.h"

namespace game::area3 {

/// The bunk room, Lusk below and Farrow above: the painted sky, the bunks, and the seven tubes
/// before the hatch.
class BunkRoom : public HatchView {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3-corridor"});
        set(currentScales, levelsOrNewDraw());
        showLiquids(roomFull);
        showHatch();
        blinkBatteryLight(stage());
    }

private:
    /// Seen from the door, the top of a full tube shows above its frame.
    static constexpr double roomFull = 1.1;
};

} // namespace game::area3
