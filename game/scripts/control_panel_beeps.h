#pragma once

#include "game/script.h"

namespace game {

/// The chatter of the control panels: many voices, each of which beeps now and then.
class ControlPanelBeeps : public SharedScript {
public:
    /// Saved games hold it under this spelling.
    static constexpr Flag<bool> silenced{"controlPanelBeepNoisesDiabled"};

    void onBuild() override {
        for (int voice = 0; voice < voices; ++voice) {
            rest();
            if (isRollAbove(50)) mayBeep();
        }
    }

private:
    static constexpr int voices = 10;

    static bool isRollAbove(int percent) { return randomInRange(0, 100) > percent; }
    static double randomPercent(int min, int max) { return randomInRange(min, max) / 100.0; }
    static Duration pause() { return randomInRange(100ms, 300ms); }

    void rest() {
        after(pause(), [this] { mayBeep(); });
    }

    void mayBeep() {
        if (isRollAbove(90) && !isSet(silenced)) {
            play("area4-panelBeep",
                 {.volume = randomPercent(20, 40), .pitch = randomPercent(80, 120)});
        }
        after(pause(), [this] { rest(); });
    }
};

} // namespace game
