#pragma once

#include "engine/base/duration.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// Game time, which moves only when the engine ticks, and the calendar.
class Clock {
public:
    /// See Environment::virtualStartTime.
    explicit Clock(std::optional<std::int64_t> virtualStartTime);

    /// Game time since the program started.
    Duration now() const { return tickLength * static_cast<double>(_ticks); }
    std::int64_t ticks() const { return _ticks; }
    void advance() { ++_ticks; }

    bool isVirtual() const { return _virtualStartTime.has_value(); }
    /// The wall clock, in whole seconds since the epoch.
    std::int64_t unixTime() const;
    /// A wall-clock time, by default the present, as local time in a strftime pattern. Empty for a
    /// time that the calendar cannot hold.
    std::string format(const std::string& pattern, std::optional<std::int64_t> time = {}) const;

private:
    std::optional<std::int64_t> _virtualStartTime;
    std::int64_t _ticks = 0;
};

} // namespace engine
