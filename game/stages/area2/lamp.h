#pragma once

#include "game/script.h"
#include "game/scripts/takes.h"
#include "zarn/audio/audio.h"
#include "zarn/libs/random/random.h"

namespace game::area2 {

/// The fringed lamp on the side table, which goes out and catches again, with a crackle each time
/// it lights. Its dark state is every "lampOff" of the stage. It jitters until the stage ends.
inline void jitterLamp(Stage& stage, bool isDark = true) {
    const auto pause = [] { return Duration(Pondrel::random().inRange(100, 500)); };
    stage.getProps("lampOff").setVisible(isDark);
    if (!isDark) {
        const double pitch = Pondrel::random().inRange(50, 200) / 100.0;
        zarn->audio().play(lightFlicker(), {.volume = 0.5, .pitch = pitch});
    }
    stage.performWithDelay(pause(), [&stage, isDark] { jitterLamp(stage, !isDark); });
}

} // namespace game::area2
