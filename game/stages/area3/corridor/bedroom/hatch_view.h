#pragma once

#include "game/stages/area3/corridor/bedroom/flags.h"

namespace game::area3 {

/// The hatch behind the tubes, as the bunk room and the tubes' close-up both show it: shut, open
/// and lit with the wire in it, or open and dark once the wire is gone.
class HatchView : public StageScript {
protected:
    void showHatch() {
        if (!isSet(hatchUnlocked)) {
            for (const std::string_view view : views) prop(view).hide();
        } else if (hasPickedUp("wire8")) {
            prop("hatchOpenNoLights").show();
        } else {
            prop("hatchOpenWireLights").show();
        }
    }

    void showLiquids(double full) {
        const Levels levels = get(currentScales);
        for (Prop& liquid : props("liquid")) {
            const int tube = liquid.index();
            if (tube < 1 || tube > static_cast<int>(levels.size())) continue;
            liquid.getVisual()->yScale =
                liquidScale(levels[static_cast<std::size_t>(tube - 1)], full);
        }
    }

    static constexpr std::array<std::string_view, 4> views{
        "hatchOpenLights", "hatchOpenNoLights", "hatchOpenWireLights", "hatchOpenWireNoLights"};
};

} // namespace game::area3
