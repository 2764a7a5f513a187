#include "game/scripts/dictaphone.h"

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
        engine().display().setBackground(engine::white);
    }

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
                                                 wait(2s);
                                                 waitUntil([] { return !isPlaying(tape); });
                                             }};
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

TEST_F(DictaphoneTest, TheLastTapeShowsThePropsItIsGivenAndKeepsItsBars) {
    stage().hideProp("spareLight");
    script<game::Dictaphone>("dictaphone").playMessage(12, {"spareLight"});
    wait(1s);
    EXPECT_TRUE(isShown("spareLight") && !isShown("playLight"));
    ASSERT_TRUE(waitUntil([] { return !isPlaying("recordings-recording12"); }));
    tick(2);
    EXPECT_FALSE(isLockedOut() || isShown("spareLight"));
    wait(2s);
    EXPECT_TRUE(areBarsIn());
}

} // namespace
} // namespace test
