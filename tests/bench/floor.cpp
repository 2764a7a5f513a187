/*
 * Takes the measurements that the game's figures are set against. The timing side runs a callback
 * many times and averages both clocks, and floorFrame applies it to a bare engine with one
 * picture. The memory side reads and resets this process's own figures under /proc/self.
 */
#include "tests/bench/floor.h"

#include "engine/display/display.h"
#include "tests/support/test_engine.h"

#include <epoxy/gl.h>

#include <ctime>
#include <fstream>
#include <string>

namespace test {

using Clock = std::chrono::steady_clock;

double processorMs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

FrameCost costOfFrames(int count, const std::function<void()>& frame) {
    const double processorBefore = processorMs();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) frame();
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Both totals are divided by count, so it must be at least 1.
    return {.wallMs = wallMs / count, .processorMs = (processorMs() - processorBefore) / count};
}

FrameCost floorFrame(int count) {
    TestEngine bare;
    engine::Display& display = bare.engine().display();
    const engine::Screen& screen = display.screen();
    display
        .newImageRect(display.newGroup(), "game/stages/area0/background.jpg", screen.contentSize())
        ->setPosition(screen.centre());
    // The first frame goes untimed, so its one-off work stays out of the mean.
    bare.tick();
    bare.engine().draw();
    glFinish();
    return costOfFrames(count, [&] {
        display.invalidate();
        bare.tick();
        if (bare.engine().draw()) glFinish();
    });
}

namespace {

/// A line of /proc/self/status, in megabytes.
double statusMB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon stops a key from matching a longer name. Parsing skips the blanks and ends at
        // the unit, so 204800 kB gives 200.
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    // A key that is not found reads as 0.
    return 0;
}

} // namespace

Memory memory() {
    return {.residentMB = statusMB("VmRSS"), .peakMB = statusMB("VmHWM")};
}

void resetPeakMemory() {
    // The temporary stream closes at the end of the statement, so the request is flushed before
    // the function returns.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace test
