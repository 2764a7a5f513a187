/*
 * Shows the change from one stage to the next by tweening two pictures, then drops them and calls
 * back. The stored callback doubles as the flag that a transition is playing, so finish and
 * destroyCaptures both clear it.
 */
#include "zarn/theatre/stage_transition.h"

#include "zarn/libs/transition/transition.h"

#include <algorithm>
#include <array>

namespace adventure {
namespace {

constexpr const char* upperName = "stageTransitionA";
constexpr const char* lowerName = "stageTransitionB";

struct Slide {
    std::string_view effect;
    /// Where the new picture starts, in widths and heights from its place.
    Point entry;
    /// Whether it pushes the old picture out rather than covering it.
    bool pushes;
};

constexpr std::array<Slide, 8> slides{{
    {"fromRight", {1, 0}, false},
    {"fromLeft", {-1, 0}, false},
    {"fromTop", {0, -1}, false},
    {"fromBottom", {0, 1}, false},
    {"slideLeft", {1, 0}, true},
    {"slideRight", {-1, 0}, true},
    {"slideDown", {0, -1}, true},
    {"slideUp", {0, 1}, true},
}};

} // namespace

void StageTransition::play(Picture from, Picture to, const TransitionParams& params,
                           Callback onEnd) {
    // A transition still under way is dropped without its onEnd being called.
    destroyCaptures();
    _onEnd = std::move(onEnd);
    _upper = std::move(from);
    _lower = std::move(to);
    // A push moves both pictures, and both tweens carry this callback; the first to end cancels
    // the other through finish.
    engine::Tween tween{
        .time = params.time, .easing = params.easing, .onComplete = [this] { finish(); }};

    const auto slide = std::ranges::find(slides, params.effect, &Slide::effect);
    if (params.effect == "crossFade") {
        tween.alpha = 0;
        Pondrel::transition().to(_owner, _upper, tween, upperName);
    } else if (slide != slides.end()) {
        const Point entry{slide->entry.x * _lower->contentWidth(),
                          slide->entry.y * _lower->contentHeight()};
        // With pictures 800 wide, fromLeft has the entry (-800, 0): the new picture starts 800 to
        // the left and is tweened by +800, back to its place. In slideLeft both move by -800.
        _lower->setPosition(_lower->position() + entry);
        tween.delta = true;
        tween.x = -entry.x;
        tween.y = -entry.y;
        if (slide->pushes) {
            Pondrel::transition().to(_owner, _lower, tween, lowerName);
        } else {
            std::swap(_upper, _lower);
        }
        Pondrel::transition().to(_owner, _upper, tween, upperName);
    } else {
        finish();
    }
    toFront();
}

void StageTransition::finish() {
    // Taken out first, because destroyCaptures clears it, and called last, so that onEnd can start
    // another transition.
    const Callback onEnd = std::move(_onEnd);
    destroyCaptures();
    if (onEnd) onEnd();
}

void StageTransition::destroyCaptures() {
    _owner.cancelAll();
    _onEnd = nullptr;
    _upper.reset();
    _lower.reset();
}

void StageTransition::toFront() {
    _lower->toFront();
    _upper->toFront();
}

} // namespace adventure
