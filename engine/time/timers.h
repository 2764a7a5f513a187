#pragma once

#include "engine/base/duration.h"
#include "engine/base/owner.h"

#include <cstdint>
#include <map>
#include <optional>

namespace engine {

class Clock;
class ErrorTrap;

/// Names one timer for good: using it after the timer has ended does nothing.
enum class TimerId : std::uint64_t { None };

inline constexpr int forever = 0;

/// Calls that wait for game time to pass. A timer never fires in the tick that started it, and
/// timers that are due together fire in the order they were made.
class Timers {
public:
    Timers(const Clock& clock, ErrorTrap& trap) : _clock(clock), _trap(trap) {}

    /// A repeating timer keeps its beat, but fires at most once a tick.
    TimerId performWithDelay(const Owner& owner, Duration delay, Callback callback,
                             int iterations = 1);
    void cancel(TimerId timer);
    void pause(TimerId timer);
    void resume(TimerId timer);
    bool isPending(TimerId timer) const;

    /// Fires the timers that are due.
    void update();

private:
    struct Timer {
        Lifetime lifetime;
        Callback callback;
        Duration delay;
        Duration deadline;
        int iterationsLeft;
        std::int64_t startTick;
        std::optional<Duration> pausedAt{};
    };

    Timer* find(TimerId timer) const;
    bool isDue(const Timer& timer) const;
    void fire(TimerId id);

    const Clock& _clock;
    ErrorTrap& _trap;
    std::map<TimerId, std::shared_ptr<Timer>> _timers;
    std::uint64_t _lastId = 0;
};

} // namespace engine
