/*
 * Switches lamps on and off in three ways: a steady blink, a flicker that catches, and the uneven
 * chatter of a control panel. Each works through timers on the stage. Blinking and chattering
 * re-arm themselves one step at a time, while a flicker puts all its steps on the clock at once. A
 * `Lamp` hides whether lighting means showing props or hiding them.
 */
#include "game/scripts/lamps.h"

#include "game/scripts/control_panel_beeps.h"
#include "zarn/audio/audio.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/random/random.h"

namespace game {
namespace {

constexpr Duration batteryBeat = 1s;
constexpr int flashesBeforeCatching = 5;
constexpr Duration firstFlickerPeriod = 400ms;
constexpr double crackleVolume = 0.25;

// A period of 400 ms gives a draw between 200 and 400.
Duration halfToWhole(Duration period) {
    const int longest = static_cast<int>(period.count());
    return Duration(Pondrel::random().inRange(longest / 2, longest));
}

void crackle() {
    const double pitch = Pondrel::random().inRange(50, 200) / 100.0;
    zarn->audio().play("area0-screenFlicker", {.volume = crackleVolume, .pitch = pitch});
}

int roll(int min, int max) {
    return Pondrel::random().inRange(min, max);
}

Duration chatterPause() {
    return Duration(roll(100, 300));
}

// `light` and `darken` each set a timer for the other, so one has to be declared ahead.
void darken(Stage& stage, Prop& lamp, const Chatter& voice);

void light(Stage& stage, Prop& lamp, const Chatter& voice) {
    // The beeps are read at every flash, so the panels' button silences them at once.
    if (roll(0, 100) > voice.beepsAbove && !zarn->flags().isSet(ControlPanelBeeps::silenced)) {
        zarn->audio().play("area4-panelBeep",
                           {.volume = roll(voice.quietest, voice.loudest) / 100.0,
                            .pitch = roll(80, 120) / 100.0});
    }
    lamp.show();
    stage.performWithDelay(chatterPause(), [&stage, &lamp, voice] { darken(stage, lamp, voice); });
}

void darken(Stage& stage, Prop& lamp, const Chatter& voice) {
    lamp.hide();
    stage.performWithDelay(chatterPause(), [&stage, &lamp, voice] { light(stage, lamp, voice); });
}

} // namespace

// `darken` starts the first voice. About half the time `light` starts another chain on the same
// lamp, with its own pauses.
void chatter(Stage& stage, Prop& lamp, const Chatter& voice) {
    darken(stage, lamp, voice);
    if (roll(0, 100) > 50) light(stage, lamp, voice);
}

Lamp shownWhenLit(PropList props) {
    return [props = std::move(props)](bool isLit) { props.setVisible(isLit); };
}

Lamp hiddenWhenLit(PropList props) {
    return [props = std::move(props)](bool isLit) { props.setVisible(!isLit); };
}

// Each beat sets one timer for the next with `startsLit` flipped. The timer keeps its name from
// beat to beat, so one `cancelTimer` ends the blinking at whichever beat it has reached.
void blink(Stage& stage, const Lamp& lamp, const Rhythm& rhythm) {
    lamp(rhythm.startsLit);
    Rhythm next = rhythm;
    next.startsLit = !rhythm.startsLit;
    stage.performWithDelay(
        rhythm.beat, [&stage, lamp, next] { blink(stage, lamp, next); }, 1, rhythm.timerName);
}

void blinkBatteryLight(Stage& stage) {
    blink(stage, shownWhenLit(stage.getProps("batteryLight")),
          {.beat = batteryBeat, .startsLit = !Pondrel::random().coinFlip()});
}

void flickerOn(Stage& stage, const Lamp& lamp, const Flicker& flicker) {
    Duration period = firstFlickerPeriod;
    // Counted from the call, since every step is scheduled now; each adds its own wait to the sum.
    Duration moment{};
    const auto next = [&](Callback step) {
        moment += halfToWhole(period);
        stage.performWithDelay(moment, std::move(step));
    };
    for (int flash = 0; flash < flashesBeforeCatching; ++flash) {
        next([lamp] {
            lamp(true);
            crackle();
        });
        // At the default 0.75 the period goes 400, 300, 225 ms and on down. It shrinks while the
        // lamp is lit, so a flash already has the shorter wait.
        period *= flicker.quickening;
        next([lamp] { lamp(false); });
    }
    next([lamp, onLit = flicker.onLit] {
        lamp(true);
        if (onLit) onLit();
    });
}

} // namespace game
