#include "engine/display/display.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/files/files.h"
#include "engine/render/image_codec.h"
#include "tests/bench/floor.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>

// The game at 1280x720, each figure beside the floor of the same run: a bare loop that redraws one
// full-screen picture. Each counter ending in "Vs..." is a figure over what it is held against.

namespace {

using namespace adventure;
using test::costOfFrames;
using test::FrameCost;
using test::TestGame;
using Clock = std::chrono::steady_clock;

constexpr int framesTimed = 300;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double threadProcessorMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// How busy the machine was: runnable threads over the last minute.
double loadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

/// The floor measured before and after the figure, whose mean it gives.
template <typename Measure>
FrameCost besideTheFloor(benchmark::State& state, const Measure& measure) {
    const FrameCost before = test::floorFrame(framesTimed);
    measure();
    const FrameCost after = test::floorFrame(framesTimed);
    const FrameCost floor{.wallMs = (before.wallMs + after.wallMs) / 2,
                          .processorMs = (before.processorMs + after.processorMs) / 2};
    state.counters["floorMs"] = floor.wallMs;
    state.counters["floorCpuMs"] = floor.processorMs;
    state.counters["load"] = loadAverage();
    return floor;
}

/// A fresh game, at the stage, settled, with the question that a new game opens on answered as
/// the walkthrough answers it: it stands over the first room only once.
class Visitor : public TestGame {
public:
    explicit Visitor(const std::string& stage) {
        play("goto " + stage + "\nsettle\nwait 1000");
        if (zarn->frontend().getCurrentPopupName() == "enableTutorial") {
            play("click text:\"No\"\nsettle\nwait 1000");
        }
    }

    void frame() {
        tick();
        if (engine().draw()) glFinish();
    }
};

void stillCloseUp(benchmark::State& state, const std::string& stage) {
    FrameCost still;
    for ([[maybe_unused]] auto run : state) {
        const FrameCost floor = besideTheFloor(state, [&] {
            Visitor game(stage);
            still = costOfFrames(framesTimed, [&] { game.frame(); });
        });
        state.counters["cpuMs"] = still.processorMs;
        state.counters["cpuVsFloor"] = still.processorMs / floor.processorMs;
    }
}

/// Every frame drawn in full, as when something moves over the whole room.
void roomFrame(benchmark::State& state, const std::string& stage) {
    FrameCost frame;
    double logicMs = 0;
    for ([[maybe_unused]] auto run : state) {
        const FrameCost floor = besideTheFloor(state, [&] {
            Visitor game(stage);
            auto& display = game.engine().display();
            frame = costOfFrames(framesTimed, [&] {
                display.invalidate();
                const double logicStart = threadProcessorMs();
                game.tick();
                logicMs += threadProcessorMs() - logicStart;
                if (game.engine().draw()) glFinish();
            });
        });
        state.counters["frameMs"] = frame.wallMs;
        state.counters["frameVsFloor"] = frame.wallMs / floor.wallMs;
        state.counters["fps"] = 1000 / frame.wallMs;
        state.counters["logicMs"] = logicMs / framesTimed;
    }
}

/// The pictures that the stage shows.
std::vector<engine::FilePath> visiblePictures(const engine::Handle<engine::Group>& group) {
    std::vector<engine::FilePath> found;
    for (const auto& child : group->children()) {
        if (!child->isVisible || child->alpha <= 0) continue;
        if (const auto inner = child.as<engine::Group>()) {
            std::ranges::move(visiblePictures(inner), std::back_inserter(found));
        } else if (const auto shape = child.as<engine::Shape>()) {
            if (const auto* image = std::get_if<engine::ImagePaint>(&shape->fill())) {
                found.push_back(image->path);
            }
        }
    }
    return found;
}

/// Decodes them one after another on this thread, as the least that showing them can cost.
double decodingMs(engine::Files& files, const std::vector<engine::FilePath>& pictures) {
    std::vector<std::string> contents;
    for (const auto& path : pictures) {
        if (auto content = files.read(path)) contents.push_back(std::move(*content));
    }
    const auto start = Clock::now();
    for (const auto& content : contents) benchmark::DoNotOptimize(engine::decodeImage(content));
    return msSince(start);
}

/// Stages that neither change below shows, for the renderer to have drawn a change before.
const std::string warmUpFrom = "area2";
const std::string warmUpTo = "area2-tv";

/// From the moment that a door asks for the next stage to the first frame that shows it, in a game
/// that has changed stage before, as a player's has, though never to these two.
void stageChange(benchmark::State& state, const std::string& from, const std::string& to) {
    for ([[maybe_unused]] auto run : state) {
        Visitor game(warmUpFrom);
        zarn->theatre().changeStage(warmUpTo);
        game.play("settle\nwait 1000\ngoto " + from + "\nsettle\nwait 1000");
        const auto start = Clock::now();
        zarn->theatre().changeStage(to);
        while (true) {
            game.tick();
            if (game.engine().draw()) break;
        }
        glFinish();
        const double changeMs = msSince(start);
        game.play("settle\nwait 1000");
        const auto pictures = visiblePictures(zarn->theatre().getCurrentStage()->getVisual());
        const double decodeMs = decodingMs(game.engine().files(), pictures);
        state.counters["changeMs"] = changeMs;
        state.counters["decodeMs"] = decodeMs;
        state.counters["pictures"] = static_cast<double>(pictures.size());
        state.counters["changeVsDecode"] = changeMs / decodeMs;
        state.counters["load"] = loadAverage();
    }
}

void launchToMenu(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const auto start = Clock::now();
        TestGame game;
        game.engine().draw();
        glFinish();
        state.counters["launchMs"] = msSince(start);
        state.counters["load"] = loadAverage();
    }
}

/// The walkthrough's segments, in the order that they are played.
std::vector<std::string> walkthrough() {
    std::vector<std::string> files = Pondrel::Utilities::listFiles("tests/walkthrough");
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".play"); });
    std::ranges::sort(files);
    std::vector<std::string> segments;
    segments.reserve(files.size());
    for (const auto& file : files) segments.push_back(Pondrel::Utilities::readInFile(file).value());
    return segments;
}

/// Stages of every area, visited in turn.
const std::vector<std::string> tour{"area0",
                                    "area0-locker",
                                    "area1",
                                    "area1-corridor",
                                    "area1-computerTable",
                                    "area2",
                                    "area2-tv",
                                    "area3",
                                    "area3-corridor",
                                    "area3-corridor-bedroom",
                                    "area3-kitchen",
                                    "area4",
                                    "area4-controlPanels"};

/// What the picture cache holds.
double cacheMB(TestGame& game) {
    return static_cast<double>(game.engine().display().statistics().pictureBytes) / (1 << 20);
}

/// The walkthrough from New Game, then a thousand stage changes more, in whole rounds of the tour.
void wholeGame(benchmark::State& state) {
    const int changes = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto run : state) {
        test::resetPeakMemory();
        const auto start = Clock::now();
        TestGame game;
        state.counters["menuMB"] = test::memory().residentMB;
        double picturesMB = 0;
        for (const auto& segment : walkthrough()) {
            game.play(segment);
            picturesMB = std::max(picturesMB, cacheMB(game));
        }
        state.counters["walkthroughS"] = msSince(start) / 1000;
        state.counters["peakMB"] = test::memory().peakMB;
        // What the picture cache held at the end of the segment that left it fullest.
        state.counters["picturesMB"] = picturesMB;

        // Twice round first, so that the picture cache is as full as it will be.
        for (int i = 0; i < 2 * static_cast<int>(tour.size()); ++i) {
            game.play("goto " + tour[i % tour.size()]);
        }
        state.counters["picturesBeforeMB"] = cacheMB(game);
        const double before = test::memory().residentMB;
        malloc_trim(0);
        const double trimmedBefore = test::memory().residentMB;
        // Whole rounds, so that both figures are read at the same stage.
        const auto rounds = (changes + tour.size() - 1) / tour.size();
        for (std::size_t i = 0; i < rounds * tour.size(); ++i) {
            game.play("goto " + tour[i % tour.size()]);
        }
        const double after = test::memory().residentMB;
        state.counters["picturesAfterMB"] = cacheMB(game);
        malloc_trim(0);
        const double trimmedAfter = test::memory().residentMB;
        state.counters["growthPct"] = (after / before - 1) * 100;
        state.counters["trimmedGrowthPct"] = (trimmedAfter / trimmedBefore - 1) * 100;
        state.counters["peakWithChangesMB"] = test::memory().peakMB;
        state.counters["load"] = loadAverage();
    }
}

void once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
}

BENCHMARK_CAPTURE(stillCloseUp, book, std::string("area0-book"))->Apply(once);
BENCHMARK_CAPTURE(stillCloseUp, keyBox, std::string("area1-corridor-keyBox"))->Apply(once);
BENCHMARK_CAPTURE(roomFrame, area0, std::string("area0"))->Apply(once);
BENCHMARK_CAPTURE(roomFrame, area1, std::string("area1"))->Apply(once);
BENCHMARK_CAPTURE(roomFrame, area2, std::string("area2"))->Apply(once);
BENCHMARK_CAPTURE(roomFrame, area3, std::string("area3"))->Apply(once);
BENCHMARK_CAPTURE(roomFrame, area3Corridor, std::string("area3-corridor"))->Apply(once);
BENCHMARK_CAPTURE(roomFrame, area4, std::string("area4"))->Apply(once);
BENCHMARK_CAPTURE(stageChange, toBedroom, "area3-corridor", "area3-corridor-bedroom")->Apply(once);
BENCHMARK_CAPTURE(stageChange, toKitchen, "area3", "area3-kitchen")->Apply(once);
BENCHMARK_CAPTURE(stageChange, toCorridor, "area1", "area1-corridor")->Apply(once);
BENCHMARK_CAPTURE(stageChange, toOperations, "area1-corridor", "area1")->Apply(once);
BENCHMARK_CAPTURE(stageChange, toControlPanels, "area4", "area4-controlPanels")->Apply(once);
BENCHMARK_CAPTURE(stageChange, toLocker, "area0", "area0-locker")->Apply(once);
BENCHMARK(launchToMenu)->Apply(once);
BENCHMARK(wholeGame)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
