#pragma once

#include "game/stages/area5/flags.h"

namespace game::area5 {

/// The reef's dome, seen from the sea bed: the rope ends at the foot of its steps, and climbing
/// them begins the last chapter.
class DomeOutside : public StageScript {
public:
    void onBuild() override {
        enterArea("area5", BackTo{"area5-inWater-mid"});
        onClick("opening", [] { leaveChapter(4, "area5-shipEntrance-topOfSteps"); });
    }
};

/// The dome's throat, out of the water at last, with light running along its veins, and at its
/// end the iris, open once Ossel has gone through.
class TopOfSteps : public StageScript {
public:
    void onBuild() override {
        enterArea("area5", BackTo{"area5-inWater-shipEntrance"});
        prop("irisOpen").setVisible(isSet(seenIntroAnim));
        dim();
    }

private:
    static Duration fadeTime() { return randomInRange(100ms, 900ms); }
    static Duration pause() { return randomInRange(1ms, 300ms); }

    void dim() {
        tween(prop("back2"), {.time = fadeTime(), .alpha = 0.01, .onComplete = [this] {
                                  after(pause(), [this] { brighten(); });
                              }});
    }

    void brighten() {
        tween(prop("back2"), {.time = fadeTime(), .alpha = 1, .onComplete = [this] {
                                  after(pause(), [this] { dim(); });
                              }});
    }
};

} // namespace game::area5
