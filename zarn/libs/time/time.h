#pragma once

#include "engine/base/duration.h"
#include "engine/base/owner.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pondrel {

/// The frame clock: how long the last frame took, how many there have been, and a stopwatch.
class Time {
public:
    struct Breakdown {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        /// Despite its name, the frame within the second.
        int milliseconds = 0;

        friend bool operator==(const Breakdown&, const Breakdown&) = default;
    };

    /// Starts counting. Call it before anyone who reads `delta` listens to the frame event.
    void init(std::int64_t frames = 0);
    void destroy();

    /// The length of the last frame, in frames of the nominal rate.
    double delta() const { return _dt; }
    /// The average rate since `init`.
    double fps() const { return _fps; }
    std::int64_t getFrames() const { return _frames; }
    void setFrames(std::int64_t count = 0) { _frames = count; }

    /// A number of frames, by default those counted so far, as a time.
    Breakdown framesToTime(std::optional<std::int64_t> frames = {}) const;
    /// The seconds counted so far, scaled and then offset.
    double date(double offset = 0, double scale = 1) const;
    /// The same as a calendar time, written with a strftime pattern.
    std::string date(double offset, double scale, const std::string& format) const;

    /// The stopwatch measures real time, as game time stands still within a frame.
    void start();
    /// Prints and gives the milliseconds since `start`, to two decimals.
    double stop(std::string_view label = "Time") const;

private:
    void enterFrame();

    double _dt = 0;
    double _fps = 0;
    std::int64_t _frames = 0;
    std::int64_t _startSecond = 0;
    engine::Duration _previousTime{};
    std::chrono::steady_clock::time_point _stopwatchStart = std::chrono::steady_clock::now();
    engine::Owner _owner;
};

Time& time();

} // namespace Pondrel
