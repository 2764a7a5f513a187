#pragma once

#include "engine/display/shape.h"
#include "engine/time/easing.h"
#include "zarn/types.h"

namespace adventure {

struct TransitionParams {
    Duration time = 500ms;
    /// "crossFade"; "fromRight", "fromLeft", "fromTop" or "fromBottom"; "slideLeft", "slideRight",
    /// "slideDown" or "slideUp". Empty is the theatre's default, and any other name is a cut.
    std::string effect{};
    engine::Easing easing = engine::Easing::Linear;
};

/// Goes from one stage to the next by moving a picture of each.
class StageTransition {
public:
    using Picture = Owned<engine::Shape>;

    /// Calls `onEnd` when it is over, which for a cut is at once.
    void play(Picture from, Picture to, const TransitionParams& params, Callback onEnd);
    bool isPlaying() const { return static_cast<bool>(_onEnd); }
    /// Ends it now.
    void finish();
    /// Drops it without calling `onEnd`.
    void destroyCaptures();
    void toFront();

private:
    Picture _upper;
    Picture _lower;
    Callback _onEnd;
    Owner _owner;
};

} // namespace adventure
