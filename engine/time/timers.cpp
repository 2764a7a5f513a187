/*
 * Keeps callbacks in a map by id and runs them from `update` once their deadlines in game time
 * have passed. Ending a timer in any way just empties or loses its lifetime; the entry stays until
 * a later `update` sweeps it out, so callbacks can cancel and start timers freely while others are
 * being fired.
 */
#include "engine/time/timers.h"

#include "engine/base/signal.h"
#include "engine/time/clock.h"
#include "engine/time/deadline.h"

#include <algorithm>
#include <vector>

namespace engine {

TimerId Timers::performWithDelay(const Owner& owner, Duration delay, Callback callback,
                                 int iterations) {
    const TimerId id{++_lastId};
    delay = delay.count() > 0 ? delay : Duration{}; // Also puts right a delay that is not a number.
    // A negative count is raised to `forever`, which is 0, and so repeats without end too.
    _timers[id] = std::make_shared<Timer>(Timer{.lifetime = owner.lifetime(),
                                                .callback = std::move(callback),
                                                .delay = delay,
                                                .deadline = _clock.now() + delay,
                                                .iterationsLeft = std::max(iterations, forever),
                                                .startTick = _clock.ticks()});
    return id;
}

void Timers::cancel(TimerId timer) {
    // The callback itself is left in place, so one that cancels its own timer is not destroyed
    // while it runs.
    if (Timer* found = find(timer)) found->lifetime = {};
}

void Timers::pause(TimerId timer) {
    Timer* found = find(timer);
    // A second pause keeps the first moment; otherwise the time between the two would count as
    // waiting.
    if (found && !found->pausedAt) found->pausedAt = _clock.now();
}

void Timers::resume(TimerId timer) {
    Timer* found = find(timer);
    if (!found || !found->pausedAt) return;
    // Shifts the deadline by the length of the pause: a timer paused with 200 ms to go still has
    // 200 ms to go.
    found->deadline += _clock.now() - *found->pausedAt;
    found->pausedAt.reset();
}

bool Timers::isPending(TimerId timer) const {
    return find(timer) != nullptr;
}

void Timers::update() {
    std::vector<std::pair<double, TimerId>> due;
    // What a callback holds may use the timers as it is destroyed, so that waits for the end.
    std::vector<std::shared_ptr<Timer>> ended;
    for (auto entry = _timers.begin(); entry != _timers.end();) {
        auto& [id, timer] = *entry;
        if (!timer->lifetime.isAlive()) {
            ended.push_back(std::move(timer));
            entry = _timers.erase(entry);
            continue;
        }
        if (isDue(*timer)) due.emplace_back(wholeMicroseconds(timer->deadline), id);
        ++entry;
    }
    // Ids grow with each timer, so equal deadlines fall back on the order of creation.
    std::ranges::sort(due);
    // Passes ids and not pointers, because `fire` must look again: an earlier callback may have
    // cancelled or paused this timer.
    for (const auto& [deadline, id] : due) fire(id);
}

Timers::Timer* Timers::find(TimerId timer) const {
    const auto entry = _timers.find(timer);
    if (entry == _timers.end() || !entry->second->lifetime.isAlive()) return nullptr;
    return entry->second.get();
}

bool Timers::isDue(const Timer& timer) const {
    return !timer.pausedAt && timer.startTick < _clock.ticks() &&
           hasReached(_clock.now(), timer.deadline);
}

void Timers::fire(TimerId id) {
    Timer* timer = find(id);
    if (!timer || !isDue(*timer)) return;
    // With a delay of 100 ms, a deadline of 1000 and the time at 1010, the next is 1100, not 1110.
    // A timer that lags further behind is due now, and drops the beats it missed.
    timer->deadline = std::max(timer->deadline + timer->delay, _clock.now());
    if (timer->iterationsLeft != forever) {
        --timer->iterationsLeft;
        // Ended before its last call, so the callback already finds the timer no longer pending.
        if (timer->iterationsLeft == 0) timer->lifetime = {};
    }
    if (timer->callback) _trap.trap(timer->callback);
}

} // namespace engine
