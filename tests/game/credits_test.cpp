#include "engine/display/display.h"
#include "tests/game/scripts/script_rig.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/theatre/theatre.h"

namespace test {
namespace {

using adventure::zarn;
using testing::ElementsAre;

/// The end of the game, over a credits file that the test writes.
class Credits : public testing::Test, public ScriptRig {
protected:
    Credits() { addStageWithData("credits", {"stage"}, {{{"id", "title"}, {"isScenery", true}}}); }

    void roll(std::optional<std::string> file) {
        if (file) {
            resources.write("game/config/credits.cfg", *file);
        } else {
            resources.write("game/config/credits.cfg", "not a credits file");
        }
        play("goto elsewhere\nset area0-progress true\ngoto credits\nwait 100");
    }

    std::vector<std::string> texts() {
        std::vector<std::string> shown;
        for (const auto& text : engine().display().visibleTexts()) {
            // The corner's saving label comes and goes on its own.
            if (text->text() != "Saving game...") shown.push_back(text->text());
        }
        return shown;
    }
};

TEST_F(Credits, EachRunOfACategoryHasOneHeadingAndAMissingTitleFallsBackToTheCategory) {
    roll(R"({"items": [
        {"category": "a", "title": "Voices", "name": "one"},
        {"category": "a", "title": "ignored", "name": "two"},
        {"category": "b", "name": "three"},
        {"category": "a", "title": "Voices again", "name": "four"}]})");
    EXPECT_THAT(texts(), ElementsAre("Voices", "one", "two", "b", "three", "Voices again", "four",
                                     "Thanks for playing!"));
}

TEST_F(Credits, WithoutAFileOnlyTheThanksRolls) {
    roll(std::nullopt);
    EXPECT_THAT(texts(), ElementsAre("Thanks for playing!"));
}

TEST_F(Credits, TheRollEndsInTheMainMenuWithTheSlotWipedForANewGame) {
    roll(R"({"items": [{"category": "a", "title": "T", "name": "n"}]})");
    wait(3s);
    EXPECT_FALSE(zarn->hud().isVisible());
    const double start = stage().getProp("title").getVisual()->y;
    wait(1s);
    EXPECT_NEAR(start - stage().getProp("title").getVisual()->y, 60, 2) << "a unit a frame";
    ASSERT_TRUE(waitUntil([] { return zarn->frontend().getCurrentScreenName().has_value(); }));
    EXPECT_EQ(zarn->frontend().getCurrentScreenName(), "mainMenu");
    wait(500ms);
    EXPECT_TRUE(Pondrel::cursor().isEnabled()) << "the menu has a pointer again";
    EXPECT_FALSE(zarn->flags().get(adventure::Flag<bool>{"area0-progress"}).has_value());
    EXPECT_THAT(texts(), testing::Contains("New Game"));
    EXPECT_THAT(texts(), testing::Not(testing::Contains("Resume Game")));
}

TEST_F(Credits, LeavingTheRollForTheMenuStillEndsTheGame) {
    roll(R"({"items": []})");
    play("wait 2000\nkey escape\nwait 500");
    ASSERT_TRUE(zarn->frontend().getCurrentScreenName().has_value());
    zarn->frontend().toggle();
    wait(1s);
    EXPECT_FALSE(zarn->flags().get(adventure::Flag<bool>{"area0-progress"}).has_value());
    EXPECT_NE(zarn->theatre().getCurrentStage()->getName(), "credits");
}

} // namespace
} // namespace test
