/*
 * Tests of spoken lines: their sound and caption, the lock they put on the player, and the report
 * when they end. Each test starts in a stage that lists the script, has it say something, and lets
 * game time pass. The flag `tamslLines` records what has been said, and `done` counts the reports.
 */
#include "game/scripts/tamsel.h"

#include "tests/game/scripts/script_rig.h"
#include "zarn/frontend/frontend.h"

namespace test {
namespace {

using adventure::zarn;

/// The sound of "tamselArea0" lasts about ten seconds, and that of "tamselArea1" about four.
class TamselTest : public testing::Test, public ScriptRig {
protected:
    TamselTest() {
        addStage("room", {"tamsel"});
        play("goto room");
    }

    // Looks in the current stage, so it works only while the player is in a stage that lists the
    // script.
    static game::Tamsel& tamsel() { return script<game::Tamsel>("tamsel"); }
    game::Tamsel::Delivery counted() {
        return {.onDone = [this] { ++done; }};
    }

    int done = 0;
};

TEST_F(TamselTest, ALineIsCaptionedLocksThePlayerOutAndIsSaidOnceInAGame) {
    tamsel().sayLine("tamselArea0", counted());
    wait(4600ms);
    EXPECT_EQ(caption(), "There goes my lift.");
    // The lock outlasts the sound by about two seconds: it still holds 1.9 s after the end and is
    // gone at 2.1 s.
    ASSERT_TRUE(waitUntil([] { return !isPlaying("tamsel-tamselArea0"); }));
    wait(1900ms);
    EXPECT_TRUE(isLockedOut());
    wait(200ms);
    EXPECT_FALSE(isLockedOut());
    EXPECT_EQ(done, 1);

    play("restart\ngoto room\nexpect flag tamslLines {\"tamselArea0\": true}");
    tamsel().sayLine("tamselArea0", counted());
    EXPECT_FALSE(isPlaying("tamsel-tamselArea0"));
    // Forced, a line is heard again although the flag lists it, and this time the player stays
    // free.
    tamsel().sayLine("tamselArea0", {.force = true});
    tick();
    EXPECT_TRUE(isPlaying("tamsel-tamselArea0"));
    EXPECT_FALSE(isLockedOut());
}

TEST_F(TamselTest, EachLineReleasesItsOwnLock) {
    // With two seconds added to each sound, the first line ends at about 6 s and the second at
    // about 12 s. The checks at 7 s and 13 s therefore find one report, then two. The repeat at 5
    // s adds none, and must not release the lock that the longer line holds.
    tamsel().sayLine("tamselArea1", counted());
    tamsel().sayLine("tamselArea0", counted());
    wait(5s);
    tamsel().sayLine("tamselArea1", counted());
    wait(2s);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(isLockedOut());
    wait(6s);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(isLockedOut());
}

TEST_F(TamselTest, ALineWithNoSoundStillEnds) {
    tamsel().sayLine("unrecorded", counted());
    wait(2100ms);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(isLockedOut());
}

TEST_F(TamselTest, ALineThatOutlivesItsStageFreesThePlayerAndTellsNobody) {
    tamsel().sayLine("tamselArea1", counted());
    // Seven seconds is longer than the line and its pause, about 6 s together, so the lock has had
    // time to go.
    play("goto elsewhere\nwait 7000");
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(isLockedOut());
}

TEST_F(TamselTest, SuccessIsSaidAcrossAChangeOfStageButNotUnderTheMenu) {
    auto& voice = tamsel();
    const auto linesSaid = [] { return zarn->flags().getJson({.name = "tamslLines"}).size(); };
    voice.solvePuzzle();
    // The line is not said within the call itself, so a menu opened straight afterwards can still
    // hold it back.
    zarn->frontend().toggle();
    wait(200ms);
    EXPECT_EQ(linesSaid(), 0);

    play("goto room");
    voice.solvePuzzle();
    // Solved twice, yet one line is recorded, and leaving the stage at once does not lose it.
    voice.solvePuzzle();
    play("goto elsewhere\nwait 200");
    EXPECT_EQ(linesSaid(), 1);
}

} // namespace
} // namespace test
