/*
 * Plays chapter changes in the fixture game and checks the card's texts, the stage that follows
 * and the chapter flag, including cards interrupted by the menu, a restart or a change of slot.
 * The driver's lines move the game on, and the checks in between look at the state they leave.
 */
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/chapters/chapters.h"
#include "zarn/props/label.h"

namespace test {
namespace {

using namespace adventure;

// The card is the last in the list of stages, where another stage can still lie beneath it.
Label& cardText(std::string_view id) {
    return zarn->theatre().getStages().back()->getProp(id).as<Label>();
}

TEST(Chapters, AnExitShowsTheNextCardOnlyTheFirstTime) {
    FixtureGame game;
    game.play("goto hall-desk\nclick prop:trapdoor\nwait 3500\nexpect flag currentChapter 1");
    EXPECT_EQ(cardText("title").getText(), "Down");
    EXPECT_EQ(cardText("author").getText(), "A sign");
    EXPECT_EQ(cardText("author").getAlpha(), 1);
    game.play("key deleteBack\nsettle\nexpect stage vault");
    // The card itself does not count as visited, so going back leads to the desk.
    EXPECT_EQ(game.theatre().getLastVisitedStageID(), "game-stages-hall-desk");
    EXPECT_EQ(game.theatre().getStages().size(), 1u);
    EXPECT_FALSE(zarn->flags().isSet(Chapters::showingChapterScreen));

    // The vault is there at once, without a settle, because this exit has already shown its card.
    game.play("goto hall-desk\nclick prop:trapdoor\nexpect stage vault");
    zarn->chapters().next("hall");
    EXPECT_EQ(cardText("title").getText(), "Chapter 2");
    game.play("settle\nexpect stage hall");

    // There is no third chapter, and no epilogue.
    zarn->chapters().next("vault");
    // With no chapter left the call does nothing at all: not even the stage it names is entered.
    game.play("settle\nexpect stage hall\nexpect flag currentChapter 2");
}

TEST(Chapters, ACardThatIsCutShortLeavesNothingBehind) {
    FixtureGame game;
    // Escape leaves for the menu in mid-card, and the long wait would let any leftover timer of
    // the card bring up a stage.
    game.play("goto hall-desk\nclick prop:trapdoor\nwait 1000\nkey escape\nwait 9000");
    EXPECT_EQ(game.theatre().getCurrentStage(), nullptr);
    game.play("restart\nkey escape\nwait 100");
    EXPECT_EQ(cardText("title").getText(), "Down");

    // Changes the slot while the card is up; its timers must not move the game on in the new one.
    zarn->load(2);
    game.play("goto hall\nwait 9000\nexpect stage hall");

    // As a slot is when the game was stopped right after the card had saved it.
    game.play("goto vault\nset isChangingChapter true\nrestart\nkey escape");
    game.play("key deleteBack\nsettle\nexpect stage hall");
}

TEST(Chapters, ANewGameOpensAsTheConfigurationSays) {
    const std::string prologue = R"({"prologue": {"quote": "|Begin.|", "author": ""}})";
    const std::string withIntro =
        R"({"firstStage": "hall", "firstStageBeforeFirstChapter": "vault"})";
    struct Case {
        std::string chapters, theatre, opening;
    };
    // The earlier first stage matters only if there is a prologue to come. Without one the game
    // opens in the hall, and with a prologue but no such stage it opens on the card itself.
    for (const Case& each : std::initializer_list<Case>{
             {"{}", withIntro, "hall"},
             {prologue, withIntro, "vault"},
             {prologue, R"({"firstStage": "hall"})", std::string(Chapters::cardStageID)}}) {
        FixtureGame game({.resources = {{"game/config/chapters.cfg", each.chapters},
                                        {"game/config/theatre.cfg", each.theatre}}});
        game.declineFullScreen();
        game.play("key escape\nexpect stage " + each.opening);
        if (each.opening != Chapters::cardStageID) continue;
        EXPECT_EQ(cardText("title").getText(), "Prologue");
        game.play("settle\nexpect stage hall");
        EXPECT_EQ(game.theatre().getLastVisitedStageID(), Chapters::cardStageID);
    }
}

} // namespace
} // namespace test
