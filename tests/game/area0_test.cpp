/*
 * Plays the lobby, its lever panel and its letter terminal, and checks that each shows the
 * progress made in the others. Progress travels in flags, so tests either earn it by pulling
 * levers and typing letters or set the flag and enter the stage afresh. Much of it is about
 * timing: lights that flash before they go out, and events that must still finish after the player
 * has left. Those checks wait for a change within a limit, not for an exact moment.
 */
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/props/states.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using adventure::zarn;

class Area0 : public testing::Test, public TestGame {
protected:
    Area0() { play("give cameraAndPhotoAlbum"); }

    static adventure::Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static bool isShown(std::string_view id) { return stage().getProp(id).isVisible(); }
    static int countShown(std::string_view id) {
        return stage().getProps(id).where(std::mem_fn(&adventure::Prop::isVisible)).size();
    }
    static int countLit(std::string_view id) {
        return stage().getProps(id).where(std::mem_fn(&adventure::Prop::isLit)).size();
    }

    // Clicks the levers in the order given. A lever that cannot be clicked makes the driver throw,
    // which ends the pull there.
    void pull(std::initializer_list<int> levers) {
        for (const int lever : levers) play(fmt::format("click prop:lever[index={}]", lever));
    }
    // A key is a toggle: typing a letter a second time puts it out again.
    void type(std::string_view letters) {
        for (const char letter : letters) play(fmt::format("click prop:button[value={}]", letter));
    }
    // The flag comes before the goto, since the terminal has no power without it.
    void goToLiveTerminal() {
        play("set game-stages-area0-levers-leversCompleted true\ngoto area0-abcPuzzle");
    }
};

TEST_F(Area0, AWrongLeverIsSeenBeforeThePanelResets) {
    play("goto area0-levers");
    // Lever 6 cannot be clicked here because leverReplaced has not been set. The tests that pull
    // the full row set it first.
    EXPECT_THROW(pull({6}), DriverError);
    // The right order begins 4, 7, 8, so the third lever is wrong: three levers are lit but only
    // two progress lights.
    pull({4, 7, 1});
    EXPECT_EQ(countLit("lever"), 3);
    EXPECT_EQ(countLit("progress"), 2);
    wait(550ms);
    EXPECT_EQ(countLit("lever") + countLit("progress"), 0);

    // Lever 1 is wrong as a first pull. It is held for the whole 550 ms, so the reset has to come
    // without waiting for the release.
    play("press prop:lever[index=1]\nwait 550\nrelease");
    EXPECT_EQ(countLit("lever"), 0) << "it has been seen for long enough";

    pull({4, 7, 4});
    wait(550ms);
    EXPECT_EQ(countLit("lever"), 0) << "a lever that is down already is a wrong one";
}

TEST_F(Area0, ThePowerComesOnEvenForAPlayerWhoLeavesAtOnce) {
    play("set game-stages-area0-levers-leverReplaced true\ngoto area0-levers");
    pull({4, 7, 8, 2, 6, 5, 1, 3});
    play("goto area0");
    int flashes = 0;
    // Each round is one change to dark and back. The loop ends when the screen has stayed on for a
    // whole second.
    while (waitUntil([] { return !isShown("screenOn"); }, 1s)) {
        ASSERT_TRUE(waitUntil([] { return isShown("screenOn"); }, 1s));
        ++flashes;
    }
    EXPECT_EQ(flashes, 6);

    play("goto area0-levers");
    pull({4});
    EXPECT_EQ(countLit("lever"), 0);
    play("goto area0");
    EXPECT_TRUE(isShown("screenOn") && isShown("leverOn"));
}

TEST_F(Area0, TheLastLeverFlashesTheLightsBeforeThePanelFalls) {
    play("set game-stages-area0-levers-leverReplaced true\ngoto area0-levers");
    pull({4, 7, 8, 2, 6, 5, 1, 3});
    EXPECT_EQ(countLit("progress"), 8);
    EXPECT_TRUE(waitUntil([] { return countLit("progress") == 0; }, 200ms));
    EXPECT_TRUE(waitUntil([] { return countLit("progress") == 8; }, 200ms))
        << "a flash, not a fall";
    wait(400ms);
    EXPECT_EQ(countLit("progress") + countLit("lever"), 0);
    play("expect stage area0-levers\nwait 1100\nexpect stage area0");
}

TEST_F(Area0, TheTerminalsScreenCountsTheLitKeysWithoutNamingThem) {
    const auto shown = [] { return countShown("codeLight"); };
    play("goto area0-abcPuzzle");
    EXPECT_EQ(shown(), 0) << "no power";

    goToLiveTerminal();
    EXPECT_EQ(shown(), 0);
    type("DQ");
    EXPECT_EQ(shown(), 2);
    type("Q");
    EXPECT_EQ(shown(), 1) << "a key put out empties a circle";
    // D, R, T and W are now lit, and there are only three circles. Putting T out below leaves D, R
    // and W, the right letters, and that sets off the flashing.
    type("RTW");
    EXPECT_EQ(shown(), 3) << "four lit keys fill all three";
    type("T");
    EXPECT_TRUE(waitUntil([&] { return shown() == 0; }, 200ms));
    EXPECT_TRUE(waitUntil([&] { return shown() == 3; }, 200ms)) << "the circles flash";
}

TEST_F(Area0, TheTerminalWantsItsThreeLettersAndNoOthers) {
    goToLiveTerminal();
    // The right letters are there, but Q is lit as well, so nothing may happen. Once Q is put out
    // the rest is accepted, although it was not typed in the order D, R, W.
    type("QWRD");
    play("wait 5000\nexpect stage area0-abcPuzzle");
    type("Q");
    play("wait 5000\nexpect stage area0\ngoto area0-abcPuzzle");
    type("Q");
    EXPECT_EQ(countLit("button"), 0);
}

TEST_F(Area0, TheLobbysTerminalShowsTheCodeItTookOnceTheDoorOpens) {
    play("goto area0");
    EXPECT_EQ(countShown("codeLight"), 0);
    play("set game-stages-area0-levers-leversCompleted true\ngoto area0");
    EXPECT_EQ(countShown("codeLight"), 0);
    play("set game-stages-area0-doorJustOpened true\ngoto area0");
    EXPECT_EQ(countShown("codeLight"), 3);
}

TEST_F(Area0, TheUnlockingDoesNotFetchBackAPlayerWhoHasLeft) {
    goToLiveTerminal();
    type("DRW");
    // Five seconds are enough for the terminal to lead a waiting player to the lobby, as the test
    // above shows. Here the player must stay with the book, and the door must still be open later.
    play("wait 600\ngoto area0-book\nwait 5000\nexpect stage area0-book");
    play("goto area0\nexpect flag game-stages-area0-doorOpen true");
}

TEST_F(Area0, ADoorThatWasLeftSlidingIsOpenOnReturn) {
    play("set game-stages-area0-doorJustOpened true\ngoto area0\nclick prop:door");
    play("expect stage area0\ngoto area0-book\ngoto area0");
    EXPECT_FALSE(isShown("doorClosed") || isShown("keepOut"));
    play("click prop:door\nexpect flag currentChapter 1");
}

TEST_F(Area0, TheLobbyShowsWhatWasDoneInOperations) {
    play("goto area0");
    EXPECT_FALSE(isShown("notes") || isShown("hatchOpen"));
    play(R"(set game-stages-area1-floorHatch-keypad-hatchUnlocked true
            set game-stages-area1-computerTable-computer-currentScreen "notes"
            set game-stages-area1-computerTable-computer-currentNoteIndex 3
            goto area0)");
    EXPECT_TRUE(isShown("notes") && isShown("hatchOpen"));
    // The note's number, 3, is stored as a number, but the prop's state is the text "3".
    EXPECT_EQ(stage().getProp("notes").as<adventure::States>().getState(), "3");
}

} // namespace
} // namespace test
