/*
 * Takes a game through its splash, a long idle spell, export, import, a new game and an error
 * report, then checks that the engine has counted no HTTP request.
 */
#include "engine/engine.h"
#include "engine/net/http.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/error/error.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using adventure::zarn;

TEST(AsShipped, TheGameAsksNoHostForAnything) {
    TestGame game({.showsSplash = true});
    // Tests `zarn` before using it, since the wait may ask while it is still null.
    ASSERT_TRUE(game.waitUntil(
        [] { return zarn && !zarn->isSplashActive() && zarn->frontend().isOpen(); }, 60s));
    game.play("wait 20000\nclick text:\"No\"\nwait 500\n"
              "click text:\"Load / New Game\"\nwait 300\n"
              "click text:\"Export Game\"\nwait 2000\nsettle\nclick text:\"OK\"\nwait 300\n"
              "click text:\"Import Game\"\nwait 2000\nsettle\nclick text:\"OK\"\nwait 300\n"
              "key escape\nwait 300\nclick text:\"New Game\"\nsettle\nwait 5000");
    // An error report and the feedback that goes with it stay on the machine.
    Pondrel::error().unhandledError({.message = "a test of the error report", .stackTrace = ""});
    // Leaves time for a delayed request to be counted.
    game.wait(5s);
    EXPECT_EQ(game.engine().http().requestCount(), 0);
}

} // namespace
} // namespace test
