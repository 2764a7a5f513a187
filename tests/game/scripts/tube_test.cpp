/*
 * Tests of the tube stations, which pass a capsule along from one to the next. `visit` builds a
 * station with the props its scripts work on and goes there, `use` loads the capsule, and the
 * lever sends it off. The flag `capsuleLocation` tells where the capsule is, and is null when it
 * is in no tube.
 */
#include "tests/game/scripts/script_rig.h"
#include "zarn/props/animation.h"
#include "zarn/theatre/theatre.h"

namespace test {
namespace {

using adventure::zarn;

class TubeTest : public testing::Test, public ScriptRig {
protected:
    // Writes the station afresh on each call, so one station can be visited again with other
    // props. A list given for `extras` replaces the default, so a test that still wants "glow" has
    // to name it.
    void visit(const std::string& station, std::vector<std::string> extras = {"glow"}) {
        extras.insert(extras.end(), {"lever", "leverDown", "capsule"});
        // The "stage" script is the station's own, which is why the tests use the names of real
        // stations.
        addStage(station, {"stage", "capsule"}, extras,
                 {"tubeAnim", "glowsticks", "windowAnimCapsule", "windowAnimGlowsticks"});
        play("goto " + station);
    }
};

TEST_F(TubeTest, TheCapsuleGoesRoundTheRouteWithItsGlowsticksAndLeavesNothingBehind) {
    visit("area1-tube");
    EXPECT_FALSE(use("glowsticks"));
    // The order matters: the glowsticks are refused until the capsule is in, and `&&` puts the
    // capsule in first.
    EXPECT_TRUE(use("capsule") && use("glowsticks"));

    // Each station is where the lever of the one before sends the capsule. The first is where it
    // was loaded, and the last sends it back there, to "a".
    for (const auto station :
         {"area1-tube", "area2-tubeC", "area4-tube", "area2-tubeD", "area1-corridor-tubeB",
          "area3-pneumaticTubeF", "area3-pneumaticTubeE"}) {
        SCOPED_TRACE(station);
        visit(station);
        ASSERT_TRUE(isShown("capsule") && isShown("glowsticks"));
        // The rig's animations last half a second, so after this wait the capsule must be gone
        // from view.
        play("click prop:lever\nwait 1000");
        EXPECT_FALSE(isShown("capsule") || isShown("tubeAnim") || isShown("glow"));
    }
    play("expect flag capsuleLocation \"a\"");
}

TEST_F(TubeTest, TheGlowsticksComeOutBeforeTheCapsule) {
    visit("area1-tube", {"glow", "leverDownGlowsticks"});
    use("capsuleWithGlowsticks");
    // The prop is named after what a click would take next: the glowsticks while they are in, then
    // the capsule.
    EXPECT_EQ(stage().getProp("capsule").getName(), "|glowsticks|");
    play("click prop:capsule\nexpect item glowsticks\nexpect flag capsuleLocation \"a\"");
    EXPECT_EQ(stage().getProp("capsule").getName(), "|capsule|");
    // The glowsticks' picture shows over the middle of the screen for a moment.
    play("wait 3000\nclick prop:capsule\nexpect item capsule\nexpect flag capsuleLocation null");
    // With the tube empty the lever still answers, but the location stays null.
    play("click prop:lever\nwait 500\nexpect flag capsuleLocation null");
    play("expect caption \"Nothing in the tube to send. The lever only moves air.\"");

    use("capsuleWithGlowsticks");
    // The lever is pressed and not clicked, so that its lowered picture can be seen. With
    // glowsticks in the capsule that is a picture of its own.
    play("press prop:lever");
    EXPECT_TRUE(isShown("leverDownGlowsticks") && !isShown("leverDown"));
}

TEST_F(TubeTest, StationFBlinksItsCoveredLampAndShowsTheCapsulePassingItsWindow) {
    visit("area3-pneumaticTubeF", {"glow", "noGlow"});
    use("capsuleWithGlowsticks");
    // The checks fall 250, 750 and 1250 ms in, the middle of each half second of the blink. "glow"
    // stays hidden even when the cover is off.
    for (const bool isCovered : {true, false, true}) {
        wait(250ms);
        EXPECT_EQ(isShown("noGlow"), isCovered);
        EXPECT_FALSE(isShown("glow"));
        wait(250ms);
    }
    play("click prop:lever");
    const auto& passing = stage().getProp("windowAnimGlowsticks").as<adventure::Animation>();
    // The animation may take up to 2 s to start, but then has to end within 1 s, as it lasts half
    // a second.
    ASSERT_TRUE(waitUntil([&] { return !passing.isStopped(); }, 2s));
    EXPECT_TRUE(passing.isVisible() && !isShown("glowsticks"));
    EXPECT_TRUE(waitUntil([&] { return passing.isStopped(); }, 1s));
}

TEST_F(TubeTest, StationBLeadsBackTheWayThePlayerCame) {
    // Two corridors lead to this station. Trying both in one game shows that the way back follows
    // the latest arrival and is not fixed.
    for (const std::string corridor : {"area1-corridorReverse", "area1-corridor"}) {
        addStage(corridor, {});
        play("goto " + corridor);
        visit("area1-corridor-tubeB");
        EXPECT_EQ(zarn->theatre().getPreviousStageName(), corridor);
    }
}

} // namespace
} // namespace test
