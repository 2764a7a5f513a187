/*
 * Counts frames and derives the frame length, average rate and game time from that count, with a
 * separate stopwatch on the steady clock. `init` hooks `enterFrame` to the frame event, and the
 * getters return what its last run stored. Game time follows the frame count rather than the wall
 * clock, so `setFrames` moves it.
 */
#include "zarn/libs/time/time.h"

#include "engine/time/clock.h"
#include "zarn/libs/pondrel.h"

#include <fmt/core.h>

#include <cmath>

namespace Pondrel {

void Time::init(std::int64_t frames) {
    // Drops an earlier listener, so a second `init` does not count frames twice. It also zeroes
    // the count, so it must precede the assignment.
    destroy();
    _frames = frames;
    _startSecond = platform().clock().unixTime();
    platform().enterFrame().listen(_owner, [this] { enterFrame(); });
}

void Time::destroy() {
    _owner.cancelAll();
    _dt = 0;
    _fps = 0;
    _frames = 0;
    _previousTime = {};
}

void Time::enterFrame() {
    const engine::Clock& clock = platform().clock();
    ++_frames;
    // 1 at the nominal rate, 2 for a frame that took twice as long.
    _dt = (clock.now() - _previousTime) / engine::tickLength;
    _previousTime = clock.now();

    const std::int64_t seconds = clock.unixTime() - _startSecond;
    // Whole seconds are compared, so the rate reads 0 until the first one has passed.
    _fps = seconds > 0 ? static_cast<double>(_frames) / static_cast<double>(seconds) : 0;
}

Time::Breakdown Time::framesToTime(std::optional<std::int64_t> frames) const {
    const std::int64_t count = frames.value_or(_frames);
    const std::chrono::seconds total(count / engine::ticksPerSecond);
    const auto days = std::chrono::floor<std::chrono::days>(total);
    // 90061 seconds are 1 day, with 1 hour, 1 minute and 1 second left over.
    const std::chrono::hh_mm_ss rest(total - days);
    return {.days = static_cast<int>(days.count()),
            .hours = static_cast<int>(rest.hours().count()),
            .minutes = static_cast<int>(rest.minutes().count()),
            .seconds = static_cast<int>(rest.seconds().count()),
            .milliseconds = static_cast<int>(count % engine::ticksPerSecond)};
}

double Time::date(double offset, double scale) const {
    // The cast keeps the fraction of a second. After 10 seconds' worth of frames, offset 100 and
    // scale 60 give 700.
    return offset + static_cast<double>(_frames) / engine::ticksPerSecond * scale;
}

std::string Time::date(double offset, double scale, const std::string& format) const {
    return platform().clock().format(format, std::llround(std::floor(date(offset, scale))));
}

void Time::start() {
    _stopwatchStart = std::chrono::steady_clock::now();
}

// Leaves the start untouched, so repeated calls measure from the same moment; without `start`,
// that is the object's construction.
double Time::stop(std::string_view label) const {
    const engine::Duration elapsed = std::chrono::steady_clock::now() - _stopwatchStart;
    const double milliseconds = std::round(elapsed.count() * 100) / 100;
    fmt::print("{} = {:1.2f} ms\n", label, milliseconds);
    return milliseconds;
}

} // namespace Pondrel
