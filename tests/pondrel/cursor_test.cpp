/*
 * Moves a cursor about the test screen and checks where it may go, when it hides, how it is tinted
 * and that a phone never gets one. Each look is a square registered under a state name, and the
 * cursor's limits follow from the looks' sizes and offsets. Idleness is counted in frames and
 * waits, so those tests depend on the order of moves and ticks.
 */
#include "zarn/libs/cursor/cursor.h"

#include "engine/display/display.h"
#include "engine/window/window.h"
#include "tests/support/test_services.h"

#include <gtest/gtest.h>

namespace Pondrel {
namespace {

using engine::Point;

constexpr engine::Rgba red{1, 0, 0};

class CursorTest : public ::testing::Test, public test::TestServices {
protected:
    // The square is 16 by 16 about the cursor's point, shifted by the offset: with 4, 2 it reaches
    // from 4 left of the point to 12 right of it.
    engine::Handle<engine::Shape> addSquare(const std::string& name, Point offset = {}) {
        const auto square = display().newRect({}, offset, {16, 16});
        cursor().addState(name, square);
        return square;
    }
};

TEST_F(CursorTest, ItsLookStaysWhollyOnTheScreen) {
    cursor().init({});
    EXPECT_FALSE(platform().window().isPointerVisible());
    const auto square = addSquare("default", {4, 2});
    const engine::Bounds screen = display().screen().bounds();

    cursor().setPosition({9000, 9000});
    EXPECT_DOUBLE_EQ(square->contentBounds().xMax, screen.xMax);
    EXPECT_DOUBLE_EQ(square->contentBounds().yMax, screen.yMax);
    cursor().setPosition({-50, 100});
    // The square begins 4 left of the point, so 4 is as far left as the cursor can go.
    EXPECT_EQ(cursor().getPosition(), (Point{4, 100}));

    cursor().disable();
    cursor().setPosition({200, 200});
    EXPECT_EQ(cursor().getPosition(), (Point{200, 200}));
    // While disabled the cursor still reports new positions, but its look stays where it was.
    EXPECT_EQ(square->contentBounds().xMin, 0);
}

TEST_F(CursorTest, ItsReachIsWhereEveryLookStaysOnTheScreen) {
    cursor().init({});
    addSquare("default", {4, 2});
    addSquare("press", {-4, 6});
    const engine::Bounds screen = display().screen().bounds();
    const engine::Bounds reach = cursor().reach();
    // The cursor is as large as its looks together: 24 by 20, about a point 12 and 10 in.
    EXPECT_EQ(reach, (engine::Bounds{16, 8, screen.xMax - 16, screen.yMax - 16}));

    // In its own look it may go a little further.
    cursor().setPosition({-50, 9000});
    // With the default look's own offset the limits are 12 - 4 on the left and 10 + 2 at the
    // bottom.
    EXPECT_EQ(cursor().getPosition(), (Point{8, screen.yMax - 12}));
    cursor().setState("press");
    // This corner is exactly the limit of the press look, so it is kept unchanged.
    cursor().setPosition({reach.xMin, reach.yMax});
    EXPECT_EQ(cursor().getPosition(), (Point{reach.xMin, reach.yMax}));
}

TEST_F(CursorTest, APhoneNeverShowsItHoweverItsSystemIsSpelt) {
    for (const char* platform : {"android", "Android", "iOS"}) {
        restart([&](engine::Environment& environment) {
            environment.device = engine::DeviceProfile::named("phone").value();
            environment.device.platform = platform;
        });
        cursor().init({});
        addSquare("default");
        cursor().enable();
        cursor().show();
        EXPECT_TRUE(cursor().onMobile()) << platform;
        EXPECT_FALSE(cursor().isEnabled() || cursor().isVisible()) << platform;
    }
}

TEST_F(CursorTest, MovingKeepsItAwakeAndStandingStillDoesNot) {
    cursor().init({.hideWhenIdle = true, .idleTime = 1s});
    cursor().show();
    // With hiding when idle, showing the cursor is not enough; it appears once it moves.
    EXPECT_FALSE(cursor().isVisible());
    for (int frame = 0; frame < 200; ++frame) {
        cursor().setPosition({20.0 + frame, 50});
        tick();
        ASSERT_TRUE(cursor().isAwake());
    }
    for (int frame = 0; frame < 90; ++frame) {
        // The first of these calls is a real move; the rest repeat the same point and do not
        // restart the idle time.
        cursor().setPosition({30, 50});
        tick();
    }
    EXPECT_FALSE(cursor().isVisible());

    // The second argument moves the cursor without waking it.
    cursor().setPosition({40, 50}, true);
    EXPECT_TRUE(cursor().isIdle());
    cursor().disableIdleTimer();
    cursor().wakeUp();
    // Five times the idle time, to show that the timer is really off.
    wait(5s);
    EXPECT_TRUE(cursor().isVisible());
}

TEST_F(CursorTest, TheHighlightFollowsTheLookAndLeavesNoTintBehind) {
    cursor().init({.highlightColour = red});
    const auto hand = addSquare("hand");
    const auto eye = addSquare("eye");
    cursor().sleep(true);
    cursor().setState("hand");
    // An unknown state is ignored and the last look stays; neither change of state wakes the
    // sleeping cursor.
    cursor().setState("unknown");
    EXPECT_EQ(cursor().getCurrentState(), "hand");
    EXPECT_TRUE(cursor().isIdle());

    cursor().highlight();
    // The tint passes to the new look, and the old one must get its white back.
    cursor().setState("eye");
    EXPECT_TRUE(cursor().isAwake());
    EXPECT_TRUE(eye->isVisible);
    EXPECT_FALSE(hand->isVisible);
    EXPECT_EQ(eye->fillColour(), red);
    cursor().unhighlight();
    EXPECT_EQ(eye->fillColour(), engine::white);
    EXPECT_EQ(hand->fillColour(), engine::white);
}

TEST(CursorOnAPhone, CannotBeEnabled) {
    const test::TestServices services([](engine::Environment& environment) {
        environment.device = *engine::DeviceProfile::named("phone");
    });
    cursor().init({});
    cursor().enable();
    cursor().show();
    EXPECT_FALSE(cursor().isEnabled());
    EXPECT_FALSE(cursor().isVisible());
}

} // namespace
} // namespace Pondrel
