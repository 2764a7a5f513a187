#pragma once

#include <chrono>
#include <functional>

// What the game's figures are measured against: a bare loop that redraws one full-screen picture,
// timed in the same run as the figure, so that a busy machine slows both alike.

namespace test {

/// Of one frame, in milliseconds: the time on the clock and the processor time of the whole
/// process, since a software renderer draws on threads of its own.
struct FrameCost {
    double wallMs = 0;
    double processorMs = 0;
};

/// Runs `frame` so many times and gives the mean cost of one.
FrameCost costOfFrames(int count, const std::function<void()>& frame);

/// A frame of a fresh engine whose only object is a full-screen picture of the first room,
/// redrawn each time.
FrameCost floorFrame(int count);

/// The processor time that this process has used, in milliseconds.
double processorMs();

/// This process's resident memory now and at its peak, in megabytes.
struct Memory {
    double residentMB = 0;
    double peakMB = 0;
};
Memory memory();
/// Starts the peak over from what is resident now.
void resetPeakMemory();

} // namespace test
