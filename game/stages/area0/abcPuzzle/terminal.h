#pragma once

#include "game/stages/area0/flags.h"
#include "game/stages/area0/levers/flags.h"

#include <algorithm>

namespace game::area0 {

/// The keyboard that unlocks the lobby door when the code's three letters, and no others, are lit.
class Terminal : public StageScript {
public:
    void onBuild() override {
        enterArea("area0", BackTo{"area0"});
        prop("buttons").setVisible(!isSet(leversCompleted));
        props("button").setLit(false);
        onPress("button", toggle);
        onClick("button", [this] { checkCurrentSequence(); });
    }

private:
    static void toggle(Prop& button) {
        if (isSet(doorOpen)) return;
        button.setLit(!button.isLit());
        play("generic-beep");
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
        after(500ms, [this] { play("generic-doorUnlock", [] { changeStage("area0"); }); });
    }

    bool _isUnlocking = false;
};

} // namespace game::area0
