/*
 * Registers the scripts of two menu backdrops, one of them plain. The other pulses without an
 * update hook: sink and swell each start the other when their own fade completes.
 */
#include "game/stages/frontend/scripts.h"

#include "zarn/stage/stage_script.h"

namespace game::frontend {
namespace {

using namespace adventure;

/// The station's floodlights swell and sink, never quite in step.
class PulsingBackdrop : public StageScript {
public:
    void onBuild() override { sink(); }

private:
    void sink() {
        fadeTo(0.7, [this] { swell(); });
    }

    void swell() {
        // Dividing by 10.0 keeps the fraction, so 9 gives an alpha of 0.9 and 10 gives 1.
        fadeTo(randomInRange(9, 10) / 10.0, [this] { sink(); });
    }

    void fadeTo(double alpha, Callback then) {
        tween(prop("back2"), {.time = 1500ms,
                              .delay = randomInRange(0ms, 300ms),
                              .alpha = alpha,
                              .onComplete = std::move(then)});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<StageScript>("frontend-mainMenu");
    scripts.addStage<PulsingBackdrop>("frontend-mainMenu2");
}

} // namespace game::frontend
