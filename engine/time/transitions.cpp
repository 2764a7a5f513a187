/*
 * Moves objects' properties, or just calls back, as game time passes. Adding a transition stores
 * it with the current tick, and `update` steps it from the next tick on. A step waits out the
 * delay, reads the starting values, eases the progress, sets the properties and calls the tween's
 * callbacks. Ending only empties the lifetime, so it can happen in the middle of a step or an
 * update; the list is cleaned when the update finishes.
 */
#include "engine/time/transitions.h"

#include "engine/time/clock.h"
#include "engine/time/deadline.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// A property of display objects, and where a tween keeps its value.
struct Property {
    // A pointer to the member, so one table serves every tween; an empty value there means the
    // property is left alone.
    std::optional<double> Tween::*target;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

// For properties that are bare fields and need no work when set.
template <double DisplayObject::*field>
constexpr Property plain(std::optional<double> Tween::*target) {
    return {target, [](const DisplayObject& object) { return object.*field; },
            [](DisplayObject& object, double value) { object.*field = value; }};
}

constexpr std::array properties{
    plain<&DisplayObject::x>(&Tween::x),
    plain<&DisplayObject::y>(&Tween::y),
    plain<&DisplayObject::xScale>(&Tween::xScale),
    plain<&DisplayObject::yScale>(&Tween::yScale),
    plain<&DisplayObject::rotation>(&Tween::rotation),
    Property{&Tween::alpha, [](const DisplayObject& object) { return object.alpha; },
             [](DisplayObject& object, double alpha) { object.alpha = std::clamp(alpha, 0., 1.); }},
    Property{&Tween::width, [](const DisplayObject& object) { return object.width(); },
             [](DisplayObject& object, double width) {
                 // Reads the other side afresh, so tweens of width and height can run together
                 // without undoing each other.
                 object.setSize({width, object.height()});
             }},
    Property{&Tween::height, [](const DisplayObject& object) { return object.height(); },
             [](DisplayObject& object, double tall) {
                 object.setSize({object.width(), tall});
             }},
};

} // namespace

// One running tween, with its own count of ticks. Code that reads or sets the object must first
// know that the transition is alive, since the handle may have lost its object.
class Transitions::Transition {
public:
    Transition(TransitionId id, Lifetime lifetime, std::optional<Handle<DisplayObject>> object,
               Tween tween, std::int64_t startTick)
        : id(id), startTick(startTick), _lifetime(std::move(lifetime)), _object(std::move(object)),
          _tween(std::move(tween)) {}

    bool isAlive() const { return _lifetime.isAlive() && (!_object || bool(*_object)); }
    void end() { _lifetime = {}; }

    bool matches(const Selector& which) const {
        if (const auto* other = std::get_if<TransitionId>(&which)) return id == *other;
        if (const auto* tag = std::get_if<std::string>(&which)) {
            // An empty tag matches nothing; otherwise it would select every transition without a
            // tag.
            return !tag->empty() && _tween.tag == *tag;
        }
        return _object && *_object == std::get<Handle<DisplayObject>>(which);
    }

    /// Swaps the two ends, and puts the object at the new start.
    void reverse() {
        // For an object at x 100 and a tween to 0, the track 100 to 0 becomes 0 to 100, and the
        // object jumps to 0 even if there is a delay.
        for (Track& track : readTracks()) std::swap(track.from, track.to);
        apply(0);
    }

    /// Any of the callbacks may end this transition.
    void step() {
        // Counts its own steps and not the clock, so ticks spent paused are left out without any
        // correction on resuming.
        const Duration elapsed = tickLength * static_cast<double>(++_ticks) - _tween.delay;
        if (!hasReached(elapsed, {})) return;
        if (!std::exchange(_hasStarted, true)) {
            if (_tween.onStart) _tween.onStart();
            // `onStart` may have cancelled this or removed the object, which must not be read
            // then.
            if (!isAlive()) return;
            // Read after `onStart`, so that changes it makes to the object count as the start. A
            // reversed transition already has its tracks.
            if (_tracks.empty()) readTracks();
        }
        // Written as a negation so that a time that is not a number is instant as well.
        const bool isInstant = !(_tween.time.count() > 0);
        const bool isOver = _tween.iterations > 0 &&
                            (isInstant || hasReached(elapsed, _tween.time * _tween.iterations));
        // The part of the current pass: 1250 ms into passes of 500 ms is 2.5, so 0.5. The end
        // needs its own case, as the remainder there would be 0 and put the object back at the
        // start. Rounding can let a slightly negative time through, hence the maximum.
        const double progress =
            isOver || isInstant ? 1 : std::fmod(std::max(elapsed / _tween.time, 0.0), 1);
        const double eased = ease(_tween.easing, progress);
        apply(eased);
        if (_tween.onStep) _tween.onStep(eased);
        // A transition that `onStep` cancelled does not complete.
        if (!isOver || !isAlive()) return;
        // Comes before `onComplete`, which therefore finds the transition no longer running.
        end();
        if (_tween.onComplete) _tween.onComplete();
    }

    const TransitionId id;
    const std::int64_t startTick;
    bool isPaused = false;

private:
    // One property on its way between two values, both settled when the track is read.
    struct Track {
        const Property* property;
        double from;
        double to;
    };

    std::vector<Track>& readTracks() {
        for (const Property& property : properties) {
            const std::optional<double>& target = _tween.*property.target;
            if (!target || !_object) continue;
            const double now = property.get(**_object);
            // With `delta`, an object at 100 and a value of 20 give a track from 100 to 120.
            _tracks.push_back({&property, now, _tween.delta ? now + *target : *target});
        }
        return _tracks;
    }

    void apply(double eased) {
        if (!_object) return;
        for (const Track& track : _tracks) {
            track.property->set(**_object, std::lerp(track.from, track.to, eased));
        }
    }

    Lifetime _lifetime;
    std::optional<Handle<DisplayObject>> _object;
    Tween _tween;
    std::vector<Track> _tracks;
    std::int64_t _ticks = 0;
    bool _hasStarted = false;
};

TransitionId Transitions::to(const Owner& owner, const Handle<DisplayObject>& object, Tween tween) {
    return add(owner, object, std::move(tween)).id;
}

TransitionId Transitions::from(const Owner& owner, const Handle<DisplayObject>& object,
                               Tween tween) {
    Transition& transition = add(owner, object, std::move(tween));
    // Reversing reads the object, which is impossible if it has already gone.
    if (transition.isAlive()) transition.reverse();
    return transition.id;
}

TransitionId Transitions::run(const Owner& owner, Tween tween) {
    return add(owner, std::nullopt, std::move(tween)).id;
}

void Transitions::cancel(const Selector& which) {
    // Only marks the matches. Removing them here would upset an update whose callback called this.
    for (const auto& transition : _transitions) {
        if (transition->matches(which)) transition->end();
    }
}

void Transitions::pause(const Selector& which) {
    for (const auto& transition : _transitions) {
        if (transition->matches(which)) transition->isPaused = true;
    }
}

void Transitions::resume(const Selector& which) {
    for (const auto& transition : _transitions) {
        if (transition->matches(which)) transition->isPaused = false;
    }
}

bool Transitions::isRunning(const Selector& which) const {
    return std::ranges::any_of(_transitions, [&](const auto& transition) {
        return transition->isAlive() && transition->matches(which);
    });
}

void Transitions::update() {
    // A copy, because callbacks may start transitions and so make the list move in memory. It also
    // keeps each transition in existence while it steps.
    const auto transitions = _transitions;
    for (const auto& transition : transitions) {
        if (!transition->isAlive() || transition->isPaused) continue;
        if (transition->startTick == _clock.ticks()) continue;
        bool hasFailed = true;
        _trap.trap([&] {
            transition->step();
            // Not reached when a callback throws, which leaves the flag set.
            hasFailed = false;
        });
        if (hasFailed) transition->end(); // Or it would fail again at every tick.
    }
    // The copy above still holds the transitions it listed, so what their callbacks captured is
    // destroyed only after this list is in order.
    std::erase_if(_transitions, [](const auto& transition) { return !transition->isAlive(); });
}

Transitions::Transition&
Transitions::add(const Owner& owner, std::optional<Handle<DisplayObject>> object, Tween tween) {
    // The reference is to the transition and not to its place in the list, so it outlasts later
    // growth.
    return *_transitions.emplace_back(
        std::make_shared<Transition>(TransitionId{++_lastId}, owner.lifetime(), std::move(object),
                                     std::move(tween), _clock.ticks()));
}

} // namespace engine
