#pragma once

#include "game/script.h"

namespace game {

/// Anything that can be switched on and off. What is started on one here ends with the stage.
using Lamp = std::function<void(bool isLit)>;

Lamp shownWhenLit(PropList props);
/// For props that cover a lit lamp in the background with an unlit one.
Lamp hiddenWhenLit(PropList props);

struct Rhythm {
    /// How long the lamp stays lit, and how long dark.
    Duration beat = 500ms;
    bool startsLit = false;
    /// Give one in order to stop the blinking with `cancelTimer`.
    std::string timerName{};
};

void blink(Stage& stage, const Lamp& lamp, const Rhythm& rhythm = {});
/// Blinks the "batteryLight" of a dictaphone, if the stage shows one.
void blinkBatteryLight(Stage& stage);

struct Flicker {
    /// What the time between flashes is multiplied by at each.
    double quickening = 0.75;
    /// For when the lamp stays lit.
    Callback onLit{};
};

/// Flashes a dark lamp a few times, faster and faster and with a crackle, and leaves it lit.
void flickerOn(Stage& stage, const Lamp& lamp, const Flicker& flicker = {});

/// How a control panel's lamp chatters: how likely each flash is to beep, and how loud.
struct Chatter {
    /// A flash beeps when a draw from 0 to 100 is above this.
    int beepsAbove = 90;
    /// In hundredths of full volume, both included.
    int quietest = 40;
    int loudest = 60;
};

/// One voice of a panel lamp, lit and dark for a tenth to three tenths of a second at a time; half
/// of them get a second voice, which interleaves with the first. The beeps stop while the panels'
/// button has them silenced.
void chatter(Stage& stage, Prop& lamp, const Chatter& voice = {});

} // namespace game
