#pragma once

#include "game/scripts/lamps.h"
#include "game/stages/area0/flags.h"
#include "game/stages/area0/levers/flags.h"

#include <algorithm>

namespace game::area0 {

/// The keyboard that unlocks the lobby door when the code's three letters, and no others, are lit.
/// Its screen fills one circle for each lit key, up to three, and flashes them once the door gives.
class Terminal : public StageScript {
public:
    void onBuild() override {
        enterArea("area0", BackTo{"area0"});
        prop("buttons").setVisible(!isSet(leversCompleted));
        props("button").setLit(false);
        updateCodeLights();
        onPress("button", [this](Prop& button) { toggle(button); });
        onClick("button", [this] { checkCurrentSequence(); });
    }

private:
    static constexpr Duration flashBeat = 150ms;

    void toggle(Prop& button) {
        if (isSet(doorOpen)) return;
        button.setLit(!button.isLit());
        play("generic-beep");
        if (!_isUnlocking) updateCodeLights();
    }

    /// Says how many keys are lit, never which: a fourth leaves the screen full and the door shut.
    void updateCodeLights() {
        const auto lit = std::ranges::count_if(props("button"), &Prop::isLit);
        const bool isPowered = isSet(leversCompleted);
        for (Prop& light : props("codeLight")) {
            light.setVisible(isPowered && light.index() <= lit);
        }
    }

    static bool isRight(const Prop& button) {
        const Property letter = button.property("value");
        return button.isLit() == (letter == "D" || letter == "R" || letter == "W");
    }

    void checkCurrentSequence() {
        if (_isUnlocking || isSet(doorOpen)) return;
        if (!std::ranges::all_of(props("button"), isRight)) return;
        _isUnlocking = true;
        set(doorJustOpened);
        blink(stage(), shownWhenLit(props("codeLight")), {.beat = flashBeat, .startsLit = true});
        after(500ms, [this] { play("generic-doorUnlock", [] { changeStage("area0"); }); });
    }

    bool _isUnlocking = false;
};

} // namespace game::area0
