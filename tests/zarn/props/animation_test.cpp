/*
 * Steps a door of three coloured pictures by whole ticks, and checks both the log that its
 * listener writes and the colour at the centre of the screen. The two are checked apart because
 * the frame number can wrap while the old picture still shows.
 */
#include "tests/zarn/props/prop_rig.h"

#include "zarn/audio/audio.h"

namespace test {
namespace {

using testing::ElementsAre;

struct AnimationTest : PropRig {
    /// Its frames are red, green and blue.
    Animation& makeDoor(std::string_view keys) {
        auto& door = make(fmt::format(R"({{"visual": {{"type": "animation", "path": "door/11.png",
            "count": 3, "frameOffset": 10, {}}}}})",
                                      keys))
                         .as<Animation>();
        door.setListener([this](const Animation::Report& report) {
            const bool hasEnded = report.phase == Animation::Report::Phase::Ended;
            reports.push_back(fmt::format("{} {}", hasEnded ? "ended" : "frame", report.frame));
        });
        return door;
    }

    std::vector<std::string> reports;
};

TEST_F(AnimationTest, StepsEveryFrameTimeAndWrapsWithoutChangingThePicture) {
    // Steps fall on ticks 2, 4 and 6. The third one reports frame 4, one past the end, and wraps
    // to 1 with blue still up.
    Animation& door = makeDoor(R"("time": 2)");
    tick(3);
    EXPECT_TRUE(shows(at(0, 0), green));
    tick(3);
    EXPECT_THAT(reports, ElementsAre("frame 2", "frame 3", "frame 4", "ended 4"));
    EXPECT_EQ(door.getFrame(), 1);
    EXPECT_TRUE(shows(at(0, 0), blue));
}

TEST_F(AnimationTest, RunsBackwardsAndStopsFromItsOwnListener) {
    Animation& door = makeDoor(R"("time": 1, "direction": -1)");
    tick();
    EXPECT_THAT(reports, ElementsAre("frame 0", "ended 0"));
    door.onEnded([&] {
        door.stop();
        door.setListener({});
    });
    // The first end wrapped to frame 3, so the next ticks give 2, 1 and then the end again, where
    // the callback stops it. It has wrapped to 3 by then with red still up, so one tick after
    // resume() gives 2.
    tick(10);
    EXPECT_TRUE(door.isStopped());
    EXPECT_TRUE(shows(at(0, 0), red));
    door.resume();
    tick();
    EXPECT_EQ(door.getFrame(), 2);
}

TEST_F(AnimationTest, EntriesHaveSpeedsAndSoundsThatAreQuietWhileHidden) {
    // The count is of pictures, not of entries in a sequence. In "knock", frame 1 is picture 3,
    // blue, and its speed of 0.5 turns a frame time of 3 into 1.5.
    Animation& door = makeDoor(R"("time": 5, "sequences": {"all": [1],
        "knock": [{"index": 3, "speed": 0.5, "sound": "rig-click"}, 2]})");
    EXPECT_EQ(door.countFrames(), 3);
    door.hide();
    door.setSequence("knock", true);
    EXPECT_FALSE(zarn->audio().isPlaying("rig-click"));
    door.show();
    EXPECT_TRUE(shows(at(0, 0), red));
    door.setFrame(1, true);
    EXPECT_TRUE(zarn->audio().isPlaying("rig-click"));
    EXPECT_TRUE(shows(at(0, 0), blue));

    door.setFrameTime(3); // One and a half ticks, which only every third tick is a multiple of.
    tick(2);
    EXPECT_THAT(reports, ElementsAre());
    tick();
    EXPECT_THAT(reports, ElementsAre("frame 2"));
}

TEST_F(AnimationTest, StandsStillWithoutAFrameTimeAndRefusesAnUnknownSequence) {
    Animation& door = makeDoor(R"("width": 20)");
    door.setSequence("jig");
    tick(5);
    EXPECT_THAT(reports, ElementsAre());
    // Asking for the missing name here also keeps TearDown() from failing the test over it.
    EXPECT_THAT(takeMissing(), ElementsAre(testing::EndsWith("jig")));
}

} // namespace
} // namespace test
