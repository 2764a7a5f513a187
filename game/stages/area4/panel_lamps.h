#pragma once

#include "game/script.h"

namespace game::area4 {

/// How loud a console's beeps are, in hundredths of the sound's own level.
struct BeepLoudness {
    int quietest = 40;
    int loudest = 60;
};

/// A console lamp that blinks at random, with a beep now and then unless the panels have been
/// silenced. Half of them get a second voice, which interleaves with the first.
void chatter(Stage& stage, Prop& lamp, BeepLoudness loudness);

} // namespace game::area4
