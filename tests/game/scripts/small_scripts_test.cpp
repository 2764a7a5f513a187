/*
 * Tests of small shared scripts, each in a stage made for it. A test adds the stage, goes there,
 * and then moves the script along with commands, direct calls or the passing of time. What it
 * checks is what a player would notice, such as captions, sounds and props, or the script's own
 * state.
 */
#include "game/scripts/diving_suit.h"
#include "game/scripts/shark.h"
#include "tests/game/scripts/script_rig.h"
#include "zarn/inventory/inventory.h"

namespace test {
namespace {

using adventure::zarn;

class SmallScripts : public testing::Test, public ScriptRig {};

TEST_F(SmallScripts, TheSharkGoesRoundAndRecoversFromAnEditedSave) {
    addStage("room", {"shark"});
    // The flag is set before the stage is entered, so the script meets 9 on its way in and must
    // fall back to 1. From there the calls below give 2, 3 and 1 again.
    play("set sharkLocation 9\ngoto room\nexpect flag sharkLocation 1");
    for (const int place : {2, 3, 1}) {
        script<game::Shark>("shark").nextLocation();
        EXPECT_EQ(script<game::Shark>("shark").getCurrentLocation(), place);
    }
}

TEST_F(SmallScripts, WiresAndTheSuitStillCountOnceUsed) {
    addStage("room", {"wires", "divingSuit"});
    play("goto room\ngive divingSuit");
    zarn->inventory().pickupItem("wire1");
    tick(2);
    EXPECT_EQ(caption(), "I picked up some wires.\nCollected 1/8.");

    // Dropping them must not undo anything: wire1 still counts beside wire5 and wire6, which makes
    // 3/8, and the suit is still worn.
    zarn->inventory().dropItem("wire1");
    zarn->inventory().dropItem("divingSuit");
    play("give wire5\ngive wire6\nwait 50");
    EXPECT_EQ(caption(), "I picked up Ossel and some wires.\nCollected 3/8.");
    EXPECT_TRUE(script<game::DivingSuit>("divingSuit").isWearingSuit());
}

TEST_F(SmallScripts, TheAlarmFlashesAndSoundsOnceASecond) {
    addStage("room", {"redAlarm"}, {"redLightOff"});
    play("goto room\nwait 200");
    EXPECT_FALSE(isPlaying("area0-alarm"));
    // The checks fall 200, 700, 1200 and 1700 ms in, well away from the changes of a light that
    // switches each half second.
    for (const bool isDark : {true, false, true, false}) {
        EXPECT_EQ(isShown("redLightOff"), isDark);
        wait(500ms);
    }
    EXPECT_TRUE(isPlaying("area0-alarm"));
}

TEST_F(SmallScripts, PanelsBeepWhileTheyAreNotSilenced) {
    const auto isBeeping = [] { return isPlaying("area4-panelBeep"); };
    addStage("room", {"controlPanelBeeps"});
    play("set controlPanelBeepNoisesDiabled true\ngoto room");
    EXPECT_FALSE(waitUntil(isBeeping, 5s));
    // Cleared while the player stands in the stage, so the beeps must start without a new
    // entrance.
    play("set controlPanelBeepNoisesDiabled false");
    EXPECT_TRUE(waitUntil(isBeeping, 5s));
}

TEST_F(SmallScripts, ACloseUpSoundsOnlyWhenEnteredFromItsWayBack) {
    addStage("note", {{{"name", "closeUp"},
                       {"area", "area0"},
                       {"back", "elsewhere"},
                       {"sound", "generic-paper"}}});
    // This entrance is not from "elsewhere", so it is silent. The key then leads back there, and
    // the second entrance makes the sound.
    play("goto note");
    EXPECT_FALSE(isPlaying("generic-paper"));
    play("key deleteBack\nsettle\nexpect stage elsewhere\ngoto note");
    EXPECT_TRUE(isPlaying("generic-paper"));
}

} // namespace
} // namespace test
