/*
 * Plays tapes on a dictaphone and checks the sound, captions, play light, black bars and input
 * lock through a full tape and through interrupted ones. The fixture builds two like stages and
 * enters the desk, and most tests then click the dictaphone and look at the state after set times.
 * The face test needs no running game: it maps points to keys and lamps.
 */
#include "game/scripts/dictaphone.h"

#include <algorithm>

#include "engine/display/display.h"
#include "tests/game/scripts/script_rig.h"
#include "zarn/frontend/frontend.h"
#include "zarn/theatre/theatre.h"

namespace test {
namespace {

using adventure::zarn;

constexpr std::string_view tape = "recordings-recording3";

class DictaphoneTest : public testing::Test, public ScriptRig {
protected:
    DictaphoneTest() {
        for (const auto name : {"desk", "shelf"}) {
            addStage(name,
                     {{{"name", "closeUp"}, {"area", "area0"}, {"back", "elsewhere"}},
                      {{"name", "dictaphone"}, {"recording", 3}}},
                     {"dictaphone", "batteryLight", "playButton", "playLight", "spareLight"});
        }
        play("goto desk");
        // The white background is what lets areBarsIn() tell a bar from the stage.
        engine().display().setBackground(engine::white);
    }

    // Samples green near the top edge, at the middle of the width: about 1 on white and near 0
    // under a dark bar.
    bool areBarsIn() { return engine().display().screenshot().pixel(640, 2).g < 0.1; }
};

TEST_F(DictaphoneTest, ATapePlaysBetweenBarsAndGivesTheGameBackWhenTheyHaveGone) {
    EXPECT_FALSE(isShown("playLight"));
    play("click prop:dictaphone\nwait 4300");
    EXPECT_TRUE(isPlaying(tape) && isShown("playLight") && areBarsIn());
    EXPECT_EQ(caption(), "");
    wait(300ms);
    EXPECT_NE(caption(), "");

    ASSERT_TRUE(waitUntil([] { return !isPlaying(tape); }));
    // The lock outlasts the tape: it still holds 1400 ms after the sound ends and is gone, with
    // the bars, by 1600 ms.
    wait(1400ms);
    EXPECT_FALSE(isShown("playLight"));
    EXPECT_TRUE(isLockedOut());
    wait(200ms);
    EXPECT_FALSE(isLockedOut() || areBarsIn());
}

TEST_F(DictaphoneTest, LeavingAtAnyPointStopsTheTapeAndReleasesTheLockAndTheBars) {
    const std::function<void()> exits[] = {[] { zarn->theatre().goToPreviousStage(); },
                                           [] { zarn->theatre().changeStage("shelf"); },
                                           [this] {
                                               zarn->frontend().toggle();
                                               zarn->frontend().hidePopup();
                                               play("goto elsewhere");
                                           }};
    const std::function<void()> moments[] = {[this] { wait(200ms); }, [this] { wait(2s); },
                                             [this] {
                                                 // By now the tape has ended but the lock and bars
                                                 // have not yet been given back, which is a state of
                                                 // its own to leave from.
                                                 wait(2s);
                                                 waitUntil([] { return !isPlaying(tape); });
                                             }};
    // Three exits at three moments make nine rounds in one game, so something left behind by one
    // round could also upset the next.
    for (const auto& leave : exits) {
        for (const auto& waitForMoment : moments) {
            play("goto desk\nclick prop:dictaphone");
            waitForMoment();
            leave();
            wait(1s);
            EXPECT_FALSE(isPlaying(tape) || isLockedOut() || areBarsIn());
        }
    }
}

TEST_F(DictaphoneTest, AClickStopsATapeTheBarsSayHowAndBackLeavesWithIt) {
    play("click prop:dictaphone\nwait 1000");
    ASSERT_TRUE(isPlaying(tape));
    EXPECT_TRUE(std::ranges::any_of(engine().display().visibleTexts(), [](const auto& text) {
        return text->text() == "Click to stop the tape, or Back to leave.";
    }));
    play("click 640 360\nwait 100");
    EXPECT_FALSE(isPlaying(tape) || isShown("playLight"));
    wait(1600ms);
    EXPECT_FALSE(isLockedOut() || areBarsIn());

    // Back clears the lock and bars within 100 ms, whereas stopping by a click allows them up to
    // 1.7 seconds.
    play("click prop:dictaphone\nwait 1000\nkey back\nwait 100");
    EXPECT_EQ(zarn->theatre().getCurrentStage()->getName(), "elsewhere");
    EXPECT_FALSE(isPlaying(tape) || isLockedOut() || areBarsIn());
}

TEST(DictaphoneFace, TellsTheKeysAndLampsApartByWhereTheLampsAre) {
    using Part = game::DictaphoneFace::Part;
    // As the first tape's close-up shows it.
    const game::DictaphoneFace face({405.0, 234.9}, {457.2, 241.4});
    const std::pair<engine::Point, Part> clicks[] = {
        {{194.1, 217.1}, Part::RecordKey}, {{234.1, 218.8}, Part::RewindKey},
        {{269.6, 224.2}, Part::PlayKey},   {{309.0, 229.7}, Part::FastForwardKey},
        {{347.3, 235.2}, Part::StopKey},   {{405.0, 234.9}, Part::BatteryLamp},
        {{457.2, 241.4}, Part::PlayLamp},  {{289.8, 131.2}, Part::Case},
        {{574.2, 191.4}, Part::None},      {{300.0, 330.0}, Part::None},
    };
    for (const auto& [point, part] : clicks) {
        EXPECT_EQ(face.partAt(point), part) << point.x << ", " << point.y;
    }

    // The lamps are 10 apart here against about 53 above, so the face is roughly a fifth of the
    // size and its keys shrink with it.
    const game::DictaphoneFace farAway({400, 200}, {410, 200});
    EXPECT_EQ(farAway.partAt({375, 203}), Part::Case) << "a record key too small to aim at";
    EXPECT_EQ(farAway.partAt({300, 200}), Part::None);
}

TEST_F(DictaphoneTest, TheLastTapeShowsThePropsItIsGivenAndKeepsItsBars) {
    // Hidden first, so that seeing it later proves playMessage() showed it.
    stage().hideProp("spareLight");
    script<game::Dictaphone>("dictaphone").playMessage(12, {"spareLight"});
    wait(1s);
    EXPECT_TRUE(isShown("spareLight") && !isShown("playLight"));
    ASSERT_TRUE(waitUntil([] { return !isPlaying("recordings-recording12"); }));
    // Two ticks are enough to release the lock and hide the prop, but unlike after the other tapes
    // the bars are still in two seconds later.
    tick(2);
    EXPECT_FALSE(isLockedOut() || isShown("spareLight"));
    wait(2s);
    EXPECT_TRUE(areBarsIn());
}

} // namespace
} // namespace test
