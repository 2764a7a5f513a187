/*
 * Writes a credits file, enters the credits stage and reads the rolling lines off the display. The
 * first tests check which lines an entry makes and how they are spaced, the next the sepia
 * colours, and the last two how the roll ends with the game's progress cleared. Each roll sets
 * area0-progress before the credits begin, so that a later check for its absence proves that it
 * was wiped.
 */
#include "engine/display/display.h"
#include "tests/game/scripts/script_rig.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/theatre/theatre.h"

namespace test {
namespace {

using adventure::zarn;
using engine::Rgba;
using Pondrel::Colour;
using testing::ElementsAre;

/// The end of the game, over a credits file that the test writes.
class Credits : public testing::Test, public ScriptRig {
protected:
    Credits() { addStageWithData("credits", {"stage"}, {{{"id", "title"}, {"isScenery", true}}}); }

    // With no text given, something that is not JSON is written, so the stage finds a file but no
    // entries in it.
    void roll(std::optional<std::string> file) {
        if (file) {
            resources.write("game/config/credits.cfg", *file);
        } else {
            resources.write("game/config/credits.cfg", "not a credits file");
        }
        // Going elsewhere first makes a second roll in the same test enter the credits anew and
        // read the new file.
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
    // A run is a row of neighbouring entries with one category, and its first entry gives the
    // heading. The title "ignored" comes second in its run and is dropped, "b" has no title and
    // shows its category, and "a" gets a new heading when it comes back after "b".
    roll(R"({"items": [
        {"category": "a", "title": "Voices", "name": "one"},
        {"category": "a", "title": "ignored", "name": "two"},
        {"category": "b", "name": "three"},
        {"category": "a", "title": "Voices again", "name": "four"}]})");
    EXPECT_THAT(texts(), ElementsAre("Voices", "one", "two", "b", "three", "Voices again", "four",
                                     "Thanks for playing!"));
}

TEST_F(Credits, EachLineSitsUnderTheLastAndAnEntryWithNoNameLeavesNoGap) {
    roll(R"({"items": [
        {"category": "a", "title": "Heading", "name": "one"},
        {"category": "a", "title": "Heading"},
        {"category": "a", "name": "two"},
        {"category": "b", "title": "Bare"},
        {"category": "c", "title": "Last", "name": "three"}]})");
    std::vector<std::pair<std::string, engine::Bounds>> lines;
    for (const auto& text : engine().display().visibleTexts()) {
        if (text->text() != "Saving game...")
            lines.emplace_back(text->text(), text->contentBounds());
    }
    // Five entries make six lines: Heading, one, two, Bare, Last and three. The second entry has
    // neither a name nor a new category and adds none. The thanks are the seventh.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2].first, "two");
    EXPECT_EQ(lines[3].first, "Bare");
    // Stops short of the last line, because the thanks stand a whole screen below the rest and are
    // measured on their own.
    for (std::size_t below = 1; below + 1 < lines.size(); ++below) {
        SCOPED_TRACE(lines[below].first);
        const double gap = lines[below].second.yMin - lines[below - 1].second.yMax;
        EXPECT_GE(gap, -0.01) << "no line overlaps the one above it";
        EXPECT_LT(gap, 4) << "and none leaves a blank line under it";
    }
    EXPECT_GT(lines.back().second.yMin - lines[5].second.yMax,
              engine().display().screen().contentHeight() - 1)
        << "a screenful of black before the thanks";
}

TEST_F(Credits, WithoutAFileOnlyTheThanksRolls) {
    roll(std::nullopt);
    EXPECT_THAT(texts(), ElementsAre("Thanks for playing!"));
}

TEST_F(Credits, TheColourModeTurnsEachLineOnceWithOrWithoutSnapshots) {
    Pondrel::settings().set("graphicsSepiaModeEnabled", true);
    for (const bool usesSnapshots : {false, true}) {
        SCOPED_TRACE(usesSnapshots ? "snapshots" : "groups");
        Pondrel::settings().set("graphicsUseSnapshots", usesSnapshots);
        roll(R"({"items": [{"category": "a", "title": "Heading", "name": "one"}]})");
        std::map<std::string, Rgba> colours;
        for (const auto& text : engine().display().visibleTexts())
            colours[text->text()] = text->fillColour();
        // A snapshot turns what it holds itself, so the lines keep their own colours in it.
        const Rgba heading{0.89, 0.56, 0.15};
        // The fill colour is the line's own. Under a snapshot it must still be plain, or the sepia
        // would be applied twice; in a group the line has to carry the sepia itself.
        EXPECT_EQ(colours["Heading"], usesSnapshots ? heading : Colour::rgbToSepia(heading));
        EXPECT_EQ(colours["one"],
                  usesSnapshots ? engine::white : Colour::rgbToSepia(engine::white));
    }
}

TEST_F(Credits, TheRollEndsInTheMainMenuWithTheSlotWipedForANewGame) {
    roll(R"({"items": [{"category": "a", "title": "T", "name": "n"}]})");
    wait(3s);
    EXPECT_FALSE(zarn->hud().isVisible());
    const double start = stage().getProp("title").getVisual()->y;
    wait(1s);
    // The title moves up, so its y falls: a unit a frame makes 60 in a second at 60 frames a
    // second, with 2 allowed for frames at either end.
    EXPECT_NEAR(start - stage().getProp("title").getVisual()->y, 60, 2) << "a unit a frame";
    ASSERT_TRUE(waitUntil([] { return zarn->frontend().getCurrentScreenName().has_value(); }));
    EXPECT_EQ(zarn->frontend().getCurrentScreenName(), "mainMenu");
    wait(500ms);
    EXPECT_TRUE(Pondrel::cursor().isEnabled()) << "the menu has a pointer again";
    // The flag must be gone altogether, not merely false.
    EXPECT_FALSE(zarn->flags().get(adventure::Flag<bool>{"area0-progress"}).has_value());
    EXPECT_THAT(texts(), testing::Contains("New Game"));
    EXPECT_THAT(texts(), testing::Not(testing::Contains("Resume Game")));
}

TEST_F(Credits, LeavingTheRollForTheMenuStillEndsTheGame) {
    roll(R"({"items": []})");
    // Escape opens the menu two seconds into the roll, and the toggle below closes it. The player
    // must then be out of the credits, with the progress wiped.
    play("wait 2000\nkey escape\nwait 500");
    ASSERT_TRUE(zarn->frontend().getCurrentScreenName().has_value());
    zarn->frontend().toggle();
    wait(1s);
    EXPECT_FALSE(zarn->flags().get(adventure::Flag<bool>{"area0-progress"}).has_value());
    EXPECT_NE(zarn->theatre().getCurrentStage()->getName(), "credits");
}

} // namespace
} // namespace test
