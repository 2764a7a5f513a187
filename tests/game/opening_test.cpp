/*
 * Checks that the opening cannot be broken by interrupting it. Each parameterised case starts a
 * new game, waits for a given moment, then presses escape or restarts, resumes if the menu is open
 * and answers the tutorial question if it is due again. Whatever the path, it has to end in area0
 * with the camera in hand and working. NewPlayer holds the steps that the cases share.
 */
#include "tests/driver/game_state.h"
#include "tests/driver/test_game.h"
#include "zarn/audio/audio.h"
#include "zarn/camera/camera.h"
#include "zarn/chapters/chapters.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using adventure::zarn;

/// A new game, and a player who wants no more than to get on with it.
class NewPlayer : public TestGame {
public:
    // The full-screen popup, if it is up, has to go before the menu button can be clicked.
    explicit NewPlayer(GameOptions options = {}) : TestGame(std::move(options)) {
        declineFullScreen();
        play("click text:\"New Game\"");
    }

    static bool isAsked() { return zarn->frontend().getCurrentPopupName() == "enableTutorial"; }

    // A failed assertion here returns from this helper alone, so the test carries on and may
    // report more failures after it.
    void reach(std::string_view stage) {
        ASSERT_TRUE(waitUntil([&] { return currentStageName() == stage; }, 2min));
    }

    // Waits for the popup to settle as well as to appear, so that the click lands on a button at
    // rest.
    void answer(bool wantsTutorial = false) {
        ASSERT_TRUE(waitUntil([] { return isAsked() && isSettled(); }, 2min));
        play(wantsTutorial ? "click text:\"Yes\"" : "click text:\"No\"");
    }

    // Does nothing when the command left the game in play. A restart may bring the full-screen
    // popup back, so that is declined first.
    void resume() {
        if (!zarn->frontend().isOpen()) return;
        declineFullScreen();
        play("click text:\"Resume Game\"");
    }

    // Tries out the player's freedom: the door answers a click, and the c key takes a photo, which
    // has to be the only one so far.
    void expectToBeFreeWithCamera() {
        play("settle\nexpect stage area0\nexpect item cameraAndPhotoAlbum");
        EXPECT_TRUE(zarn->hud().isVisible());
        play("click prop:door\nexpect caption \"It's locked.\"\nkey c\nwait 2000");
        EXPECT_EQ(zarn->camera().count(), 1);
    }

private:
    void declineFullScreen() {
        if (zarn->frontend().getCurrentPopupName() == "enableFullscreen") play("click text:\"No\"");
    }
};

struct Moment {
    std::string_view stage;
    /// From the start of the stage or, if the tutorial question is answered, from the answer.
    int ms = 0;
    // When this is false the question is left alone and wantsTutorial has no effect.
    bool isAnswered = false;
    bool wantsTutorial = false;
};

// Each row runs once for each command, so the 17 rows make 34 tests.
constexpr Moment moments[] = {
    // The crawl's lines, and its two closing remarks.
    {"introCutscene", 0},
    {"introCutscene", 10'000},
    {"introCutscene", 24'000},
    // The film, and the chapter card.
    {"introCutscene-video", 0},
    {"introCutscene-video", 3000},
    {"introCutscene-video", 6000},
    {"introCutscene-video", 16'500},
    {adventure::Chapters::cardStageID, 0},
    {adventure::Chapters::cardStageID, 3000},
    // The tutorial question.
    {"area0", 0},
    {"area0", 2000},
    // Tamsel's two lines, the pause after them, and the camera's arrival with and without the
    // tutorial's cards.
    {"area0", 0, true},
    {"area0", 5000, true},
    {"area0", 7500, true},
    {"area0", 11'000, true},
    {"area0", 12'000, true},
    {"area0", 12'500, true, true},
};

using Interruption = std::tuple<std::size_t, std::string>;
class Opening : public testing::TestWithParam<Interruption> {};

TEST_P(Opening, EndsWithThePlayerFreeAndHoldingTheCamera) {
    const auto& [place, command] = GetParam();
    const Moment& moment = moments[place];
    NewPlayer player;
    player.reach(moment.stage);
    if (moment.isAnswered) player.answer(moment.wantsTutorial);
    player.wait(engine::Duration(moment.ms));

    player.play(command);
    if (zarn->frontend().isOpen()) {
        EXPECT_FALSE(zarn->audio().isPlaying("introCutscene-audio"));
        EXPECT_FALSE(player.isAsked());
    }
    const bool hasCamera = zarn->inventory().hasItemBeenPickedUp("cameraAndPhotoAlbum");
    // Has to be worked out before resume closes the menu. Without the camera, the question is due
    // if it was never answered, or if the menu has opened since, which discards the earlier
    // answer. With the camera in hand it is not asked again.
    const bool isAskedAgain = !hasCamera && (!moment.isAnswered || zarn->frontend().isOpen());
    player.resume();
    // The second answer is No, even where the first asked for the tutorial.
    if (isAskedAgain) player.answer();
    player.expectToBeFreeWithCamera();
}

// Range leaves out its end, so the last place is the last row of moments.
INSTANTIATE_TEST_SUITE_P(Interrupted, Opening,
                         testing::Combine(testing::Range<std::size_t>(0, std::size(moments)),
                                          testing::Values("key escape", "restart")));

// Showing another popup pushes the question aside; answer then waits for it to return by itself.
TEST(TutorialQuestion, ComesBackIfAnotherPopupTakesItsPlace) {
    NewPlayer player;
    player.play("goto area0");
    zarn->frontend().showPopup("hitPhotoLimit");
    zarn->frontend().hidePopup();
    player.answer();
    player.expectToBeFreeWithCamera();
}

} // namespace
} // namespace test
