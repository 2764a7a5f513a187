#pragma once

#include "engine/base/duration.h"
#include "engine/display/display_object.h"
#include "engine/time/easing.h"

#include <cstdint>

namespace engine {

class Clock;

/// Names one transition for good: using it after the transition has ended does nothing.
enum class TransitionId : std::uint64_t { None };

/// How an object's properties change: `{.time = 250ms, .alpha = 0, .onComplete = ...}`.
struct Tween {
    Duration time = 500ms;
    Duration delay{};
    Easing easing = Easing::Linear;
    /// 0 or less repeats for ever.
    int iterations = 1;
    /// The values are added to the object's own.
    bool delta = false;
    std::string tag{};

    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> xScale{};
    std::optional<double> yScale{};
    std::optional<double> rotation{};
    std::optional<double> alpha{};
    std::optional<double> width{};
    std::optional<double> height{};

    Callback onStart{};
    /// Gets the eased progress at every step, for values that are not properties of the object.
    std::function<void(double)> onStep{};
    Callback onComplete{};
};

/// Moves properties of display objects over game time. A transition ends without completing when
/// its owner goes or its object is removed.
class Transitions {
public:
    Transitions(const Clock& clock, ErrorTrap& trap) : _clock(clock), _trap(trap) {}

    /// Towards the tween's values, from wherever the object is when the delay ends.
    TransitionId to(const Owner& owner, const Handle<DisplayObject>& object, Tween tween);
    /// Gives the object the tween's values at once, and moves it back to those it had.
    TransitionId from(const Owner& owner, const Handle<DisplayObject>& object, Tween tween);
    /// A transition of no object: only the tween's timing and callbacks count.
    TransitionId run(const Owner& owner, Tween tween);

    /// One transition, all those of an object, or all those with a tag.
    using Selector = std::variant<TransitionId, Handle<DisplayObject>, std::string>;
    void cancel(const Selector& which);
    void pause(const Selector& which);
    void resume(const Selector& which);
    bool isRunning(const Selector& which) const;

    /// Moves on by one tick every transition that was started before this tick.
    void update();

private:
    class Transition;

    Transition& add(const Owner& owner, std::optional<Handle<DisplayObject>> object, Tween tween);

    const Clock& _clock;
    ErrorTrap& _trap;
    std::vector<std::shared_ptr<Transition>> _transitions;
    std::uint64_t _lastId = 0;
};

} // namespace engine
