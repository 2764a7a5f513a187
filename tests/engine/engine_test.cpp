/*
 * Checks the engine as a whole: its pace in real time, when it lets go of retired objects, its
 * temporary folder, and its start on machines that lack something. The tests that alter
 * environment variables run their code in a child process, which prints its result to the error
 * stream and exits. The parent then compares that output with the message it expects.
 */
#include "engine/engine.h"

#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "tests/support/test_engine.h"

#include <gmock/gmock.h>

#include <ctime>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Engine, RunsInRealTimeAndSleepsWhileNothingChanges) {
    test::TestEngine test;
    Engine& engine = test.engine();
    const Owner owner;
    std::vector<SystemEvent> events;
    // Listening must begin before run(), or Start would be missed.
    engine.systemEvent().listen(owner, [&](SystemEvent event) { events.push_back(event); });
    engine.timers().performWithDelay(owner, 500ms, [&] { engine.quit(); });
    // The first frame is drawn before the measurement, so its cost does not count as time spent
    // awake.
    engine.draw();

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    engine.run();
    EXPECT_GT(std::chrono::steady_clock::now() - start, 450ms);
    // This clock counts processor time, not elapsed time: half a second of running may use at most
    // a fifth of a second.
    EXPECT_LT(std::clock() - processorStart, CLOCKS_PER_SEC / 5);
    // Half a second at 60 ticks a second.
    EXPECT_EQ(engine.clock().ticks(), 30);
    EXPECT_THAT(events, testing::ElementsAre(SystemEvent::Start, SystemEvent::Exit));
}

TEST(Engine, KeepsWhatIsRetiredUntilTheTickEnds) {
    test::TestEngine test;
    const Owner owner;
    auto object = std::make_shared<int>();
    const std::weak_ptr<int> watched = object;
    test.engine().timers().performWithDelay(owner, 1ms,
                                            [&] { test.engine().retire(std::move(object)); });
    // The object was retired by the timer, yet it must still exist for listeners in the same tick.
    test.engine().enterFrame().listen(owner, [&] { EXPECT_FALSE(watched.expired()); });
    test.tick();
    EXPECT_TRUE(watched.expired());
}

TEST(Engine, ItsOwnTemporaryFolderIsPrivateAndGoesWithIt) {
    // The path is kept outside the block so that it can be looked up after the engine is gone.
    fs::path folder;
    {
        Engine engine({});
        ASSERT_TRUE(engine.files().write({"a/b", Root::Temporary}, "c"));
        folder = engine.files().directories().temporary;
        // Nobody but the owner may read, write or enter the folder.
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    }
    EXPECT_FALSE(fs::exists(folder));
}

// These change the process's variables, so each runs in a process of its own.
struct EngineDeathTest : testing::Test {
    // In this style the child runs the test program afresh instead of only forking, so it does not
    // inherit state that earlier tests left in memory.
    EngineDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EngineDeathTest, FoldersFollowTheXdgVariablesWhenTheyAreAbsolute) {
    const auto print = [] {
        setenv("HOME", "/home/ada", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        // A relative path is ignored, so the caches fall back to .cache under HOME.
        setenv("XDG_CACHE_HOME", "relative", 1);
        const auto folders = Environment::ofThisMachine({.appName = "Game"}, "/").directories;
        std::cerr << folders.documents.string() << ' ' << folders.caches.string();
        // Leaves at once, without running destructors or exit handlers that might add to the
        // output.
        _exit(0);
    };
    EXPECT_EXIT(print(), testing::ExitedWithCode(0), "/data/game /home/ada/.cache/game");
}

TEST_F(EngineDeathTest, SaysSoWhenThereIsNoDisplay) {
    const auto start = [] {
        // This demands X11 and then takes away the address of its server.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("DISPLAY");
        try {
            const Engine engine({.isOffscreen = false});
        } catch (const std::exception& error) {
            std::cerr << error.what();
        }
        // The exit code is 0 whether or not the engine threw, so it is the message that decides
        // the test.
        _exit(0);
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), "There is no display");
}

TEST_F(EngineDeathTest, WithNoDisplayNoLibrarySpeaksFirst) {
    // With such a device SDL may draw straight to the console, and the engine would start after
    // all.
    if (fs::exists("/dev/dri")) GTEST_SKIP() << "the console's own display could be opened";
    const auto start = [] {
        for (const char* name :
             {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
            unsetenv(name);
        }
        try {
            const Engine engine({.isOffscreen = false});
        } catch (const std::exception& error) {
            std::cerr << error.what();
        }
        _exit(0);
    };
    // A plain string may match anywhere in the output; StartsWith also fails if a library printed
    // a line of its own first.
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), testing::StartsWith("There is no display"));
}

TEST_F(EngineDeathTest, SaysSoWhenThereIsNoOpenGl) {
    const auto start = [] {
        // The path does not exist, so EGL cannot be loaded.
        setenv("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so.1", 1);
        try {
            const Engine engine({});
        } catch (const std::exception& error) {
            std::cerr << error.what();
        }
        _exit(0);
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(0), "The game needs OpenGL ES 3.0");
}

} // namespace
} // namespace engine
