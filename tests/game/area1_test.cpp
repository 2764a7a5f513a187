/*
 * Plays the first area's puzzles through a scripted game and checks what the stages show and what
 * they store. Most tests move with goto, act with click or set, let time pass with wait, then read
 * props from the current stage and flags as JSON text. A flag set before a goto gives the stage
 * its starting state, and leaving and returning shows what was kept. Waits matter as much as
 * clicks, since several checks look at a machine in the middle of its work. The last test reads a
 * sprite sheet's table instead.
 */
#include "engine/base/json.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/props/animation.h"
#include "zarn/props/label.h"
#include "zarn/props/sheet_table.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>

namespace test {
namespace {

using adventure::zarn;

class Area1 : public testing::Test, public TestGame {
protected:
    Area1() { play("give cameraAndPhotoAlbum"); }

    // Looked up anew on every call, because a goto changes the current stage and a reference kept
    // from before it would be out of date.
    static adventure::Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static bool isShown(std::string_view id) { return stage().getProp(id).isVisible(); }
    static std::string flag(std::string_view key) {
        // The value comes back as JSON text, so a list compares as one string such as [3,1,5,2],
        // and a flag that was not set reads as null.
        return engine::json::write(zarn->flags().getJson({.name = key}));
    }
    static std::string text(std::string_view id) {
        return stage().getProp(id).as<adventure::Label>().getText();
    }
    static std::string punched(std::initializer_list<int> slots) {
        // Slots count from 1 and the vector from 0, so {3, 9} sets entries 2 and 8 of the 21. A
        // slot outside 1 to 21 would write outside the vector.
        std::vector<bool> card(21);
        for (const int slot : slots) card[slot - 1] = true;
        return engine::json::write(engine::Json(card));
    }
    static constexpr std::string_view slotsFlag = "game-stages-area1-punchMachine-cardSlots";

    void typeOnKeypad(std::string_view digits) {
        for (const char digit : digits) play(fmt::format("click prop:button[value={}]", digit));
    }
    void insertCard() {
        play("give punchCard\nwait 3100\nclick hud:inventory-closed\nwait 500\nclick "
             "item:punchCard\n"
             "click prop:cardSlot");
    }
};

TEST_F(Area1, TheCardPunchKeepsTheCardWhileItWorksAndRemembersItsHoles) {
    play("goto area1-punchMachine");
    insertCard();
    EXPECT_TRUE(isShown("option1") && !isShown("timetable")) << "a new card asks to be wiped";
    EXPECT_EQ(text("text"), "RECYCLE PUNCH CARD?");
    play("click prop:button[index=1]\nwait 6000\nclick prop:dot[index=3]\nclick prop:dot[index=9]");
    EXPECT_EQ(flag(slotsFlag), punched({3, 9})) << "a flip is made in the card at once";

    play("click prop:button[index=2]\nwait 1600");
    // The failed expectation inside play is what throws, so this shows that a click during the
    // work did not bring the card into the inventory.
    EXPECT_THROW(play("click prop:card\nexpect item punchCard"), DriverError);
    // This press falls in the same busy spell. Had it been taken as a recycle, holes 3 and 9 would
    // be gone when the flag is read below.
    play("click prop:button[index=1]");
    play("wait 7000\nexpect flag game-stages-area1-punchMachine-cardGenerated true");
    EXPECT_EQ(flag(slotsFlag), punched({3, 9})) << "the busy machine refused the recycle";
    EXPECT_EQ(stage().getProp("card").getName(), "|punched card|");

    play(
        "click prop:card\nexpect item punchCard\nexpect caption \"I picked up the punched card.\"");
    play("wait 3100");
    insertCard();
    EXPECT_TRUE(isShown("option1")) << "a finished card is asked about again";
    EXPECT_EQ(flag(slotsFlag), punched({3, 9})) << "and keeps its holes until it is wiped";
    play("wait 500\nclick prop:button[index=1]\nwait 6000");
    EXPECT_EQ(flag("game-stages-area1-punchMachine-cardGenerated"), "false");
    EXPECT_EQ(flag(slotsFlag), punched({}));
    // The card is taken out with one hole and without being finished, so putting it in again must
    // not bring back the question.
    play("click prop:dot[index=5]\nclick prop:card\nwait 3100");
    insertCard();
    EXPECT_TRUE(isShown("timetable") && !isShown("option1")) << "a half-punched card goes on";
    EXPECT_TRUE(stage().getProps("dot").withIndex(5).isLit()) << "a card put back keeps its holes";

    play("goto area1");
    EXPECT_TRUE(isShown("timetable") && !isShown("pleaseTakeCard"));
}

TEST_F(Area1, TheCardPunchHandsBackACardThatIsNotToBeWiped) {
    play("set game-stages-area1-punchMachine-cardSlots " + punched({7}) +
         "\ngoto area1-punchMachine");
    insertCard();
    EXPECT_TRUE(stage().getProps("hole").withIndex(7).isVisible()) << "the card shows its holes";
    EXPECT_FALSE(stage().getProps("hole").withIndex(1).isVisible());
    play("goto area1");
    EXPECT_TRUE(isShown("recyclePunchCard") && !isShown("timetable"));
    play("goto area1-punchMachine\nclick prop:button[index=2]\nexpect item punchCard");
    EXPECT_EQ(flag(slotsFlag), punched({7}));
    EXPECT_TRUE(isShown("text") && !isShown("card"));
}

TEST_F(Area1, ACardWipedWhileWaitingToBeTakenIsNoLongerOneToTake) {
    play("set game-stages-area1-punchMachine-cardInserted true\n"
         "set game-stages-area1-punchMachine-cardGenerated true\ngoto area1");
    ASSERT_TRUE(isShown("pleaseTakeCard"));
    play("goto area1-punchMachine\nclick prop:button[index=1]\nwait 6000");
    EXPECT_TRUE(isShown("timetable"));
    play("goto area1");
    EXPECT_TRUE(isShown("timetable") && !isShown("pleaseTakeCard"));
}

TEST_F(Area1, TheChartBoxRestoresItsSlidersByPositionWhateverTheScreen) {
    // The stored coordinates are both 0,0 while the grid is [3,1,5,2]. The grid must come through
    // the opening unchanged, not be worked out anew from those zeros.
    play(R"(set game-stages-area1-sliderPuzzle-sliderGrid [3,1,5,2]
            set game-stages-area1-sliderPuzzle-sliderPositions [{"x":0,"y":0},{"x":0,"y":0}]
            goto area1-sliderPuzzle)");
    const auto centre = stage().getProps("slider").withIndex(1).getPosition().y;
    const auto third = stage().getProps("slider").withIndex(3).getPosition().x;
    EXPECT_EQ(flag("game-stages-area1-sliderPuzzle-sliderGrid"), "[3,1,5,2]");
    play("goto area1\ngoto area1-sliderPuzzle");
    EXPECT_EQ(stage().getProps("slider").withIndex(1).getPosition().y, centre);
    EXPECT_EQ(stage().getProps("slider").withIndex(3).getPosition().x, third);

    for (int press = 0; press < 10; ++press) play("click prop:can");
    EXPECT_EQ(flag("game-stages-area1-sliderPuzzle-sliderGrid"), "[1,1,1,1]");
}

TEST_F(Area1, ASliderHeldAsTheBoxOpensIsLetGoAndGoesBackToItsStop) {
    play(R"(set game-stages-area1-sliderPuzzle-sliderGrid [2,4,3,3]
            goto area1-sliderPuzzle)");
    const auto stop = stage().getProps("slider").withIndex(1).getPosition();
    // Slider 4's release takes it from stop 3 to 4, which solves the grid as [2,4,3,4]. Slider 1
    // is then pressed and moved before the box has opened, and no release follows here, so the
    // pointer is still down when sliderComplete comes.
    play(R"(press prop:slider[index=4]
            move 500 443
            release
            press prop:slider[index=1]
            move 172 300
            wait 400
            expect flag game-stages-area1-sliderPuzzle-sliderComplete true)");
    // The pointer is still down, yet no prop holds the focus. The move and release that follow
    // therefore reach no slider, and slider 1 keeps its 2.
    EXPECT_EQ(stage().getFocus(), nullptr);
    EXPECT_EQ(stage().getProps("slider").withIndex(1).getPosition(), stop);
    play("move 172 250\nrelease\nwait 300");
    EXPECT_EQ(flag("game-stages-area1-sliderPuzzle-sliderGrid"), "[2,4,3,4]");
    EXPECT_EQ(stage().getProps("slider").withIndex(1).getPosition(), stop);
}

TEST_F(Area1, TheDrivesSwapDisksQuietlyUntilTheHatchIsOpen) {
    play("give disk5\ngive disk3\ngoto area1-computerTable\nwait 3100");
    play("click hud:inventory-closed\nwait 500\nclick item:disk5\nclick prop:drive[index=2]");
    play("click hud:inventory-closed\nwait 500\nclick item:disk3\nclick prop:drive[index=2]");
    play("expect item disk5");
    EXPECT_EQ(flag("game-stages-area1-computerTable-computer-currentDisks"), "[0,3,0,0,0,0]");
    EXPECT_EQ(flag("game-stages-area1-computerTable-computer-correctDisksInserted"), "false");

    // No goto comes between, so the drive has to see the flag on the stage that already stands.
    // With the hatch unlocked, the click leaves disk 3 in place.
    play("set game-stages-area1-floorHatch-keypad-hatchUnlocked true\nclick prop:drive[index=2]");
    EXPECT_EQ(flag("game-stages-area1-computerTable-computer-currentDisks"), "[0,3,0,0,0,0]");
}

TEST_F(Area1, TheComputerLogsBackInAtOnceOnceItsPinIsKnown) {
    play("goto area1-computerTable-computer\nclick prop:arrow[index=1][direction=down]");
    EXPECT_EQ(flag("game-stages-area1-computerTable-computer-currentCode"), "[9,1,1]");
    // With pinSolved set, the click on the screen is enough to log in. The arrow click after exit
    // is there to be ignored: had it worked, the middle 3 would have changed.
    play(R"(set game-stages-area1-computerTable-computer-currentCode [8,3,6]
            set game-stages-area1-computerTable-computer-pinSolved true
            goto area1-computerTable-computer
            click prop:screen
            click prop:button[command=exit]
            click prop:arrow[index=2][direction=up])");
    EXPECT_EQ(flag("game-stages-area1-computerTable-computer-loggedIn"), "true");
    EXPECT_EQ(flag("game-stages-area1-computerTable-computer-currentCode"), "[8,3,6]");

    play("goto area1");
    EXPECT_TRUE(isShown("screenMenu"));
    play("set game-stages-area1-computerTable-computer-loggedIn false\ngoto area1");
    EXPECT_FALSE(isShown("screenMenu") || isShown("notes"));
}

TEST_F(Area1, TheHatchKeypadJudgesTwelveDigits) {
    play("goto area1-floorHatch-keypad");
    typeOnKeypad("7305");
    play("goto area1-floorHatch\ngoto area1-floorHatch-keypad");
    EXPECT_EQ(text("output"), "") << "an entry is lost with the keypad";
    typeOnKeypad("12345678901");
    play("click prop:button[value=reset]");
    EXPECT_EQ(text("output"), "");
    // Differs from the right entry only in its last digit, so a check of fewer than twelve would
    // let it through.
    typeOnKeypad("730591482616");
    play("wait 600");
    EXPECT_EQ(text("output"), "INVALID");
    // If this 7 were kept, the next twelve digits would be read as 773059148261 and the right
    // entry would fail.
    typeOnKeypad("7");
    play("wait 600");
    EXPECT_EQ(text("output"), "") << "keys pressed while it judges do not count";
    typeOnKeypad("730591482617");
    play("wait 1200\nexpect stage area1-floorHatch-open\ngoto area1\nclick prop:hatch\nsettle");
    play("expect stage area1-floorHatch-open");
}

TEST_F(Area1, TheSharkWaitsInTheCorridorAtItsThirdPlace) {
    // The long wait gives both animations and the opening line time to start, so their absence
    // means something.
    play("set sharkLocation 3\ngoto area1\nwait 20000");
    EXPECT_TRUE(stage().getProp("shark1").as<adventure::Animation>().isStopped());
    EXPECT_TRUE(stage().getProp("shark2").as<adventure::Animation>().isStopped());
    EXPECT_EQ(flag("game-stages-area1-introLineSaid"), "null") << "the line waits for the shark";
}

TEST_F(Area1, TheFanSheetHasNoSeventeenthSourceFrame) {
    const auto table = adventure::SheetTable::load("game/stages/area1/centralFanAnim/anim.png");
    ASSERT_TRUE(table);
    // The names skip 17, and the frame numbers close the gap: 18@4x is frame 17.
    EXPECT_EQ(table->getFrameIndex("17@4x"), std::nullopt);
    EXPECT_EQ(table->getFrameIndex("18@4x"), 17);
    std::vector<int> first28(28);
    std::iota(first28.begin(), first28.end(), 1);
    EXPECT_EQ(table->framesInNameOrder(), first28) << "the names run out at the frame count";

    const engine::ImageSheet& sheet = table->getSheet();
    ASSERT_EQ(sheet.frames.size(), 29u);
    double right = 0;
    for (const auto& frame : sheet.frames) {
        // The rightmost column must end exactly 1 before the sheet's width, so the largest edge is
        // kept for one check at the end. The rows only have to stay within the margin.
        right = std::max(right, frame.area.xMax);
        EXPECT_LE(frame.area.yMax, sheet.contentSize->height - 1);
    }
    EXPECT_EQ(right, sheet.contentSize->width - 1)
        << "the columns fill the sheet but for its margin";
}

} // namespace
} // namespace test
