/*
 * Starts whole games under different options and checks what the start brings about: what is
 * heard, saved, shown and fetched. Each test makes its own TestGame, and those about the splash
 * ask for it by showsSplash. Files that must outlast one game lie in a scratch folder that the
 * test itself owns.
 */
#include "engine/audio/audio.h"
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/system/system.h"
#include "engine/window/window.h"
#include "tests/driver/test_game.h"
#include "tests/support/web_server.h"
#include "zarn/libs/fonts/fonts.h"
#include "zarn/libs/pondrel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace adventure {
namespace {

void mixIntoMemory(engine::Environment& environment) {
    environment.audio = engine::AudioOutput::Loopback;
}

bool isHeardWithin(test::TestGame& game, engine::Duration time) {
    // Throws away what was mixed earlier, so that only sound from the coming stretch counts.
    game.engine().audio().takeMixedSamples();
    game.wait(time);
    return std::ranges::any_of(game.engine().audio().takeMixedSamples(),
                               [](float sample) { return std::abs(sample) > 0.01; });
}

TEST(Boot, TheSplashAndItsPuzzleAreHeardBesideTheGamesOwnChannels) {
    test::TestGame game({.showsSplash = true, .adjust = mixIntoMemory});
    // The splash opens in silence: nothing for the first 500 ms, then something before 1,200 ms.
    EXPECT_FALSE(isHeardWithin(game, 500ms));
    EXPECT_TRUE(isHeardWithin(game, 700ms));

    const engine::Point centre = Pondrel::display().screen().centre();
    game.click(centre + engine::Point{0, -20});
    // Lets earlier sound run out, so that the silence checked next is not spoilt by what was
    // playing before the click.
    game.wait(200ms);
    EXPECT_FALSE(isHeardWithin(game, 100ms));
    game.click(centre);
    EXPECT_TRUE(isHeardWithin(game, 100ms));
}

TEST(Boot, QuittingDuringTheSplashLeavesTheSavedGameAlone) {
    const test::ScratchFolder documents;
    const auto slotFiles = [&] {
        return documents.read("slot1.pondrelData") + documents.read("slot1.pondrelInventory");
    };
    // This game is a temporary, gone at the end of the statement, so no other game is using the
    // folder when the files are read.
    test::TestGame({.documents = documents.path()}).play("set leverPulled true\nsave");
    const std::string saved = slotFiles();
    // read() gives an empty string for a missing file, so without this check files that were never
    // written would pass as unchanged.
    ASSERT_FALSE(saved.empty());

    test::TestGame game({.showsSplash = true, .documents = documents.path()});
    for (const auto time : {500ms, 2500ms}) {
        game.wait(time);
        game.restart();
        EXPECT_EQ(slotFiles(), saved);
    }
}

TEST(Boot, ADisabledSplashLeavesTheSystemPointerHidden) {
    test::TestGame game(
        {.showsSplash = true, .resources = {{"kelpo.cfg", R"({"disabled": true})"}}});
    // The move is passed on by update() with no engine tick between it and the check.
    game.engine().input().post(engine::raw::MouseMove{{5, 5}});
    game.engine().input().update();
    EXPECT_FALSE(game.engine().window().isPointerVisible());
}

TEST(Boot, EachDeviceGetsItsOwnFontsAndSystemBars) {
    struct Case {
        std::string profile, font, boldFont;
        bool isStatusBarHeightZero;
    };
    // The bars are hidden on every device here, so the rows vary only in the fonts and the bar's
    // height.
    for (const Case& each :
         std::initializer_list<Case>{{"desktop", "", "DejaVuSans-Bold.ttf", false},
                                     {"phone", "", "DejaVuSans-Bold.ttf", false},
                                     {"android", "", "DejaVuSans-Bold.ttf", true},
                                     {"console", "DejaVuSans.ttf", "DejaVuSans.ttf", false}}) {
        SCOPED_TRACE(each.profile);
        test::TestGame game({.profile = each.profile});
        EXPECT_EQ(Pondrel::fonts().get("systemFont"), each.font);
        EXPECT_EQ(Pondrel::fonts().get("systemFontBold"), each.boldFont);
        const auto& bars = game.engine().system().userInterface;
        EXPECT_TRUE(bars.isStatusBarHidden);
        EXPECT_EQ(bars.isTopStatusBarHeightZero, each.isStatusBarHeightZero);
    }
}

TEST(Boot, ThePromotionsAreFetchedWhenTheyHaveAnAddress) {
    test::WebServer server;
    server.answer("/promo/config.json", "{}");
    // The port is known only once the server runs, so the address is written here and not kept in
    // a fixture. The game adds /config.json to it.
    const engine::Json endpoints{{"promo", server.url("/promo")}, {"promoId", "kelvane"}};
    test::TestGame game({.resources = {{"game/config/endpoints.cfg", endpoints.dump()}}});
    // The answer has to arrive before the file can be expected among the documents.
    game.finishRequests();
    EXPECT_EQ(game.documents.read("pondrelPromo.config"), "{}");
}

} // namespace
} // namespace adventure
