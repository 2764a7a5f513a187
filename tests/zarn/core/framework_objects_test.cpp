/*
 * Tests three parts of the framework apart from each other: the cinematic bars, the full-screen
 * state and analytics. Callbacks and a plugin write what happens into a string, so that what ran,
 * and in what order, can be compared at the end. The window test reads its answer after a restart
 * instead.
 */
#include "engine/window/window.h"
#include "tests/driver/test_game.h"
#include "zarn/analytics.h"
#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/window.h"

#include <gtest/gtest.h>

namespace adventure {
namespace {

TEST(Cinematic, SwallowsInputUntilTheBarsHaveGoneAndTheLastCallWins) {
    test::TestGame game;
    Cinematic& cinematic = zarn->cinematic();
    std::string heard;
    cinematic.start([&] { heard += "started"; });
    game.wait(100ms);
    // Stop comes 100 ms after the start, and the start's own callback is then dropped; otherwise
    // heard would begin with "started".
    cinematic.stop([&] { heard += "stopped"; });
    EXPECT_TRUE(cinematic.input({}));

    game.wait(1s);
    EXPECT_FALSE(cinematic.input({}));
    EXPECT_EQ(heard, "stopped");
}

TEST(WindowMode, OutlastsARestart) {
    test::TestGame game;
    zarn->window().toggleFullScreen();
    game.restart();
    EXPECT_TRUE(zarn->window().isFullScreen());
    EXPECT_TRUE(platform().window().isFullScreen());
}

struct RecordingPlugin : AnalyticsPlugin {
    explicit RecordingPlugin(std::string& record) : record(record) {}
    void init(const Options& options, Callback onInitialised) override {
        record += options.appID;
        onInitialised();
    }
    std::string userID() const override { return "diver"; }
    void logEvent(const std::string& name, const Parameters& parameters) override {
        record += " " + name + " " + parameters.at("userID");
    }

    // A reference, because startAndLog destroys its Analytics on return while the record is read
    // afterwards.
    std::string& record;
};

TEST(Analytics, RunsItsPluginOnlyWhenEnabled) {
    test::TestGame game;
    std::string record;
    const auto startAndLog = [&] {
        Analytics analytics;
        analytics.postInit([&] { return std::make_unique<RecordingPlugin>(record); });
        analytics.logEvent("dive");
    };
    startAndLog();
    EXPECT_EQ(record, "");

    game.resources.write("game/config/analytics.cfg",
                         R"({"appsflyer": {"enabled": true, "appID": "app"}})");
    startAndLog();
    // init adds "app", then logEvent adds the event's name and the user ID, which reaches the
    // plugin among the parameters.
    EXPECT_EQ(record, "app dive diver");
}

} // namespace
} // namespace adventure
