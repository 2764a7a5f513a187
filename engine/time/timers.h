#pragma once

#include "engine/base/duration.h"
#include "engine/base/owner.h"

#include <cstdint>

namespace engine {

/// Names one timer for good: using it after the timer has ended does nothing.
enum class TimerId : std::uint64_t { None };

inline constexpr int forever = 0;

/// Calls that wait for game time to pass. A timer never fires in the tick that started it, and
/// timers that are due together fire in the order they were made.
class Timers {
public:
    TimerId performWithDelay(const Owner& owner, Duration delay, Callback callback,
                             int iterations = 1);
    void cancel(TimerId timer);
    void pause(TimerId timer);
    void resume(TimerId timer);
    bool isPending(TimerId timer) const;
};

} // namespace engine
