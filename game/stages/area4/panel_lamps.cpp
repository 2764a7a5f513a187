/*
 * Blinks a console lamp by letting light() and darken() book each other after random pauses.
 * Neither ends the chain, so the stage and the lamp, both held by reference, must outlive any call
 * still waiting.
 */
#include "game/stages/area4/panel_lamps.h"

#include "game/scripts/control_panel_beeps.h"
#include "zarn/audio/audio.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/random/random.h"

namespace game::area4 {
namespace {

// Passes for about (100 - percent) rolls in a hundred, so 90 lets roughly one flash in ten try to
// beep.
bool isRollAbove(int percent) {
    return Pondrel::random().inRange(0, 100) > percent;
}

Duration pause() {
    return Duration(Pondrel::random().inRange(100, 300));
}

void darken(Stage& stage, Prop& lamp, BeepLoudness loudness);

void light(Stage& stage, Prop& lamp, BeepLoudness loudness) {
    // The silencing is read at every flash, so the panels' switch takes effect at once.
    if (isRollAbove(90) && !zarn->flags().isSet(ControlPanelBeeps::silenced)) {
        auto& random = Pondrel::random();
        // Hundredths become a factor: 40 to 60 gives 0.4 to 0.6.
        const double volume = random.inRange(loudness.quietest, loudness.loudest) / 100.0;
        const double pitch = random.inRange(80, 120) / 100.0;
        zarn->audio().play("area4-panelBeep", {.volume = volume, .pitch = pitch});
    }
    lamp.show();
    stage.performWithDelay(pause(), [&stage, &lamp, loudness] { darken(stage, lamp, loudness); });
}

void darken(Stage& stage, Prop& lamp, BeepLoudness loudness) {
    lamp.hide();
    stage.performWithDelay(pause(), [&stage, &lamp, loudness] { light(stage, lamp, loudness); });
}

} // namespace

void chatter(Stage& stage, Prop& lamp, BeepLoudness loudness) {
    darken(stage, lamp, loudness);
    // Starts a second chain on the same lamp, with its own pauses.
    if (isRollAbove(50)) light(stage, lamp, loudness);
}

} // namespace game::area4
