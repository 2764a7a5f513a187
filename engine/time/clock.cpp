/*
 * Takes wall-clock time from the system or, given a virtual start, from the ticks counted so far.
 */
#include "engine/time/clock.h"

#include <array>
#include <ctime>

namespace engine {

Clock::Clock(std::optional<std::int64_t> virtualStartTime) : _virtualStartTime(virtualStartTime) {}

std::int64_t Clock::unixTime() const {
    return _virtualStartTime ? *_virtualStartTime + _ticks / ticksPerSecond : std::time(nullptr);
}

std::string Clock::format(const std::string& pattern, std::optional<std::int64_t> time) const {
    const std::time_t seconds = time.value_or(unixTime());
    std::tm date{};
    // Virtual time is broken down as UTC, so the text does not depend on the machine's time zone.
    if (!(isVirtual() ? gmtime_r(&seconds, &date) : localtime_r(&seconds, &date))) return {};
    std::array<char, 1024> text{};
    // strftime returns 0 when the text does not fit, which makes the result empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern.c_str(), &date)};
}

} // namespace engine
