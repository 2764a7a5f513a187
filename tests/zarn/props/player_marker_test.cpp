/*
 * Enters the rig with a marker prop and a table of positions, then checks where the marker stands
 * and when it hides. The table is keyed by the stage the player came from or by the prop that was
 * released, with a default for the first entry. The constructor fixes the marker's settings, and a
 * test that needs others changes them before it enters.
 */
#include "tests/zarn/props/prop_rig.h"

#include "zarn/cinematic.h"

namespace test {
namespace {

struct PlayerMarkerTest : PropRig {
    PlayerMarkerTest() {
        set("playerMarkerEnabled", true);
        set("playerMarkerScale", 1);
        set("playerMarkerBounceEnabled", false);
        set("playerMarkerSubtleMode", false);
        set("playerMarkerShadowEnabled", true);
    }

    void enter() {
        build(R"({"data": {"playerMarker": {"default": {"x": 1, "y": 2}, "sink": {"x": -60, "y": 0},
                                            "game-stages-other": {"x": 80, "y": 40}}},
            "props": [{"config": "playerMarker"},
                      {"id": "sink", "visual": {"type": "shape", "radius": 20, "y": -60}}]})");
        wait(100ms);
    }

    Prop& marker() { return prop("playerMarker"); }
};

TEST_F(PlayerMarkerTest, StandsWhereThePlayerCameInAndFollowsWhatIsReleased) {
    enter();
    EXPECT_TRUE(marker().isVisible());
    EXPECT_EQ(marker().getPosition(), at(1, 2));

    game().play("goto other\nsettle");
    enter();
    EXPECT_EQ(marker().getPosition(), at(80, 40));

    // The click lands on the prop called "sink", whose entry in the table is (-60, 0), not the
    // place of the prop itself.
    game().click(at(0, -60));
    tick(2);
    EXPECT_EQ(marker().getPosition(), at(-60, 0));
    EXPECT_TRUE(marker().isFlag("currentPositionName", "sink"));
}

TEST_F(PlayerMarkerTest, BouncesOnWhenThePreviousStagesMarkerGoes) {
    set("playerMarkerBounceEnabled", true);
    set("playerMarkerBounceDistance", 0.25);
    set("playerMarkerBounceTime", 400);
    enter();
    enter(); // From a stage that the data does not list, so it stands where its prop does.

    std::vector<double> heights;
    // The first 60 ticks are left out of the sample. Y grows downwards, so the height is the
    // centre minus the marker's Y, and a distance of 0.25 means a quarter of the marker's height.
    for (int frame = 0; frame < 120; ++frame) {
        tick();
        if (frame >= 60) heights.push_back(at(0, 0).y - marker().getY());
    }
    EXPECT_NEAR(std::ranges::min(heights), 0, 0.01);
    EXPECT_NEAR(std::ranges::max(heights), marker().getVisual()->height() / 4, 0.01);
}

TEST_F(PlayerMarkerTest, KeepsOutOfPhotosAndScenes) {
    enter();
    zarn->dispatch({ZarnEvent::Kind::PrePhoto});
    EXPECT_FALSE(marker().isVisible());
    zarn->dispatch({ZarnEvent::Kind::PostPhoto});
    EXPECT_TRUE(marker().isVisible());

    zarn->cinematic().start({}, true);
    tick();
    EXPECT_FALSE(marker().isVisible());
}

TEST_F(PlayerMarkerTest, SubtleModeDrawsARingAndAStageWithoutPositionsNothing) {
    // Six to the right of the default position (1, 2), where the ring is drawn.
    const Point onRing = at(1 + 6, 2);
    set("playerMarkerSubtleMode", true);
    enter();
    EXPECT_FALSE(marker().isVisible());
    EXPECT_GT(pixel(onRing).r, 0.3);

    // With no table there is nowhere to stand, so the same spot beside the centre stays black in
    // both modes.
    for (const bool isSubtle : {true, false}) {
        set("playerMarkerSubtleMode", isSubtle);
        build(R"({"props": [{"config": "playerMarker"}]})");
        wait(100ms);
        EXPECT_FALSE(marker().isVisible());
        EXPECT_TRUE(shows(at(6, 0), engine::black));
    }
}

} // namespace
} // namespace test
