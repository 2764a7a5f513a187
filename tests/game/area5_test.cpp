/*
 * Plays the fifth area's stages, from the way into the ship to its main room, on small made-up
 * props. The constructor writes all the stages, and each test enters those it needs with `play`
 * text. Timed scenes are followed with `waitUntil`, which gives each step a limit, while flickers
 * are sampled every few ticks. Several tests leave a stage and return, because what a scene or a
 * pickup has changed must still hold on the next visit.
 */
#include "tests/game/scripts/script_rig.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/props/animation.h"
#include "zarn/theatre/theatre.h"

namespace test {
namespace {

using adventure::zarn;

/// The road through the reef, as squares and short animations.
class Reef : public testing::Test, public ScriptRig {
protected:
    Reef() {
        addStage("area5-inWater-shipEntrance", {"stage"}, {"opening"});
        addStage("area5-shipEntrance-topOfSteps", {"stage"}, {"back2", "irisOpen", "opening"});
        addStage("area5-shipEntrance", {"stage", "tamsel"}, {"door", "doorOpen", "doorOpen2"},
                 {"doorAnim", "alienAnim", "flashAnim"});
        // `backAnim` is given a run of 25 frames, since the test of the ship's breath watches it
        // turn round at both ends.
        addStageWithData("area5-mainRoom", {"stage", "tamsel"},
                         {{{"id", "backAnim"}, {"animation", true}, {"frames", 25}, {"ticks", 2}},
                          {{"id", "torchFlicker"}},
                          {{"id", "dictaphoneTaken"}},
                          {{"id", "dictaphoneTakenTorchOff"}}});
        addStage("area5-mainRoom-torch", {"stage"},
                 {"torchFlicker", "dictaphone", "dictaphoneTorchFlicker", "dictaphoneItem"});
    }

    // Needs a stage to have been entered, as the current one is read without a check.
    static std::string stageName() { return zarn->theatre().getCurrentStage()->getName(); }
    // A known previous stage stands for the way back; the scene with Ossel takes it away while it
    // runs.
    static bool hasBack() { return zarn->theatre().getPreviousStageName().has_value(); }
    static bool hasSeenOsselGo() {
        return zarn->flags()
            .get(adventure::Flag<bool>{"area5-shipEntrance", "seenIntroAnim"})
            .value_or(false);
    }
};

TEST_F(Reef, TheStepsBeginTheLastChapterOnlyOnce) {
    play("set currentChapter 4\ngoto area5-inWater-shipEntrance\nclick prop:opening\nwait 100");
    play("expect flag currentChapter 5");
    // The chapter flag changes at once, but the stage must not: the move waits for the card.
    EXPECT_NE(stageName(), "area5-shipEntrance-topOfSteps") << "the chapter's card comes first";
    EXPECT_TRUE(waitUntil([] { return stageName() == "area5-shipEntrance-topOfSteps"; }));
    // The second time, 100 ms are enough to arrive, so no card can have come between, and the
    // chapter stays at 5.
    play("goto area5-inWater-shipEntrance\nclick prop:opening\nwait 100\n"
         "expect stage area5-shipEntrance-topOfSteps\nexpect flag currentChapter 5");
}

TEST_F(Reef, TheThroatsVeinsPulseForAsLongAsItStands) {
    play("goto area5-shipEntrance-topOfSteps");
    EXPECT_FALSE(isShown("irisOpen")) << "the iris is shut until Ossel comes";
    const auto alpha = [] { return stage().getProp("back2").getAlpha(); };
    // Follows one swing after another: down, up, down again. Each wait starts where the last one
    // ended, so their order matters. The limits stop just short of 0 and 1, as a sample may miss
    // the very end of a fade.
    EXPECT_TRUE(waitUntil([&] { return alpha() < 0.02; }, 1200ms));
    EXPECT_TRUE(waitUntil([&] { return alpha() > 0.99; }, 1300ms));
    EXPECT_TRUE(waitUntil([&] { return alpha() < 0.02; }, 1300ms));
}

TEST_F(Reef, OsselGoesHomeWhileThePlayerWatchesAndTheIrisStaysOpen) {
    play("give alien\ngoto area5-shipEntrance\nwait 100");
    EXPECT_TRUE(isLockedOut());
    EXPECT_FALSE(hasBack() || isShown("door"));
    // Each call of the rings lasts half a second.
    wait(1s);
    // Ossel leaves the inventory early in the scene, long before the flag that marks it as seen.
    EXPECT_FALSE(zarn->inventory().isItemCurrentlyHeld("alien"));
    EXPECT_EQ(caption(), "[ Ossel escaped ]");
    wait(500ms);
    EXPECT_TRUE(isShown("alienAnim") && isPlaying("area4-alien"));
    ASSERT_TRUE(waitUntil([] { return isShown("flashAnim"); }, 5s));
    // At the flash the scene still counts as unseen, so leaving now would play it again.
    EXPECT_TRUE(isLockedOut() && !hasSeenOsselGo());
    ASSERT_TRUE(waitUntil([] { return hasSeenOsselGo(); }, 8s));
    EXPECT_TRUE(isShown("door") && hasBack());
    EXPECT_EQ(stage().getProp("doorOpen2").getAlpha(), 1);
    // Her line is the last thing that holds the player.
    EXPECT_TRUE(waitUntil([] { return !isLockedOut(); }, 8s));

    // On the second visit the door is there and the way back is open after 100 ms, with no scene
    // to sit through.
    play("goto elsewhere\ngoto area5-shipEntrance\nwait 100");
    EXPECT_TRUE(isShown("door") && hasBack());
    play("goto area5-shipEntrance-topOfSteps");
    EXPECT_TRUE(isShown("irisOpen")) << "and from the steps it is seen open";
    EXPECT_FALSE(isLockedOut() || isShown("alienAnim") || isShown("doorAnim"));
    EXPECT_EQ(stage().getProp("doorOpen").getAlpha(), 1);
}

TEST_F(Reef, TheSceneStartsAgainIfTheGameIsLeftBeforeItEnds) {
    // Leaves after 1200 ms, when by the test above Ossel is no longer held. The scene therefore
    // has to start again because it has not been seen to its end, not because he is still carried.
    play("give alien\ngoto area5-shipEntrance\nwait 1200\ngoto elsewhere\n"
         "goto area5-shipEntrance\nwait 100");
    EXPECT_TRUE(isLockedOut());
    EXPECT_FALSE(hasSeenOsselGo() || isShown("door"));
    EXPECT_TRUE(waitUntil([] { return hasSeenOsselGo(); }, 15s));
}

TEST_F(Reef, TheDictaphoneLeavesTheTorchlightForGood) {
    play("goto area5-mainRoom-torch\nwait 100");
    int litDictaphone = 0;
    // 40 samples, 6 ticks apart, watch the flicker for 240 ticks. The plain dictaphone must be
    // there in all of them, its lit picture only in some.
    for (int step = 0; step < 40; ++step) {
        tick(6);
        litDictaphone += isShown("dictaphoneTorchFlicker") ? 1 : 0;
        EXPECT_TRUE(isShown("dictaphone"));
    }
    EXPECT_GT(litDictaphone, 0) << "the torch catches it now and then";
    play("click prop:dictaphoneItem\nwait 100\nexpect item dictaphone");
    // The first round plays nothing and goes on watching the same visit, to catch a flicker that
    // would bring the picture back. The second does the same after a new entry.
    for (const char* visit : {"", "goto elsewhere\ngoto area5-mainRoom-torch"}) {
        play(visit);
        for (int step = 0; step < 40; ++step) {
            tick(6);
            ASSERT_FALSE(isShown("dictaphone") || isShown("dictaphoneTorchFlicker") ||
                         isShown("dictaphoneItem"));
        }
    }
}

TEST_F(Reef, TheShipShowsWhereTheDictaphoneWasAndBreathes) {
    play("goto area5-mainRoom\nwait 100");
    EXPECT_TRUE(isPlaying("area5-heartbeat"));
    // Before the pickup, neither picture of the empty place may appear, even for a moment of the
    // flicker.
    for (int step = 0; step < 30; ++step) {
        tick(5);
        ASSERT_FALSE(isShown("dictaphoneTaken") || isShown("dictaphoneTakenTorchOff"));
    }
    // The breath swings back from its last frame with a heartbeat, and back again from its first.
    auto& breath = stage().getProp("backAnim").as<adventure::Animation>();
    // A direction of -1 means that the frames run backwards. These waits are asserted because the
    // check that follows each makes sense only at the turn.
    ASSERT_TRUE(waitUntil([&] { return breath.getDirection() == -1; }, 3s));
    EXPECT_TRUE(isPlaying("area5-heartbeat"));
    ASSERT_TRUE(waitUntil([&] { return breath.getDirection() == 1; }, 3s));

    play("give dictaphone\ngoto elsewhere\ngoto area5-mainRoom\nwait 100");
    EXPECT_TRUE(isShown("dictaphoneTaken"));
    int lit = 0;
    for (int step = 0; step < 40; ++step) {
        tick(6);
        // Counts the samples in which the two props agree, shown or hidden together, not those in
        // which they are lit. All 40 must agree, so one sample out of step fails.
        lit += isShown("dictaphoneTakenTorchOff") == isShown("torchFlicker") ? 1 : 0;
    }
    EXPECT_EQ(lit, 40) << "the empty place flickers with the torch";
}

} // namespace
} // namespace test
