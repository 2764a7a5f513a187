/*
 * Tests the frame counter and stopwatch of time(), and the names under which timer() and
 * transition() keep running work. A name belongs to one holder at a time: starting another under
 * it displaces the first, whoever owned that. Callbacks add letters to one string, which shows
 * what ran, how often and in what order.
 */
#include "engine/display/display.h"
#include "tests/support/test_services.h"
#include "zarn/libs/time/time.h"
#include "zarn/libs/timer/timer.h"
#include "zarn/libs/transition/transition.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

class TimeTest : public ::testing::Test, public test::TestServices {
protected:
    engine::Callback note(char letter) {
        return [this, letter] { calls += letter; };
    }

    std::string calls;
    engine::Owner owner;
    engine::Owner otherOwner;
};

TEST_F(TimeTest, CountsFramesAndMeasuresThemFromTheStartOfTheProgram) {
    tick(9);
    time().init(100);
    EXPECT_EQ(time().fps(), 0);
    // Ten ticks have now passed since the program began, nine of them before init, so the first
    // delta is 10 and the next is 1.
    tick();
    EXPECT_NEAR(time().delta(), 10, 1e-9);
    tick();
    EXPECT_NEAR(time().delta(), 1, 1e-9);
    EXPECT_EQ(time().getFrames(), 102);

    time().setFrames();
    wait(10s);
    EXPECT_NEAR(time().fps(), 60, 1);
    EXPECT_NEAR(time().date(5, 2), 25, 0.1);
    // At 60 frames a second this is 1 day, 2 hours, 3 minutes and 4 seconds, with 59 frames left
    // over, one short of another second.
    EXPECT_EQ(time().framesToTime((86400 + 2 * 3600 + 3 * 60 + 4) * 60 + 59),
              (Time::Breakdown{1, 2, 3, 4, 59}));
}

TEST_F(TimeTest, TheStopwatchPrintsOneLine) {
    ::testing::internal::CaptureStdout();
    time().start();
    time().stop("Stage built: hall");
    EXPECT_THAT(::testing::internal::GetCapturedStdout(),
                ::testing::MatchesRegex("Stage built: hall = [0-9]+\\.[0-9][0-9] ms\n"));
}

TEST_F(TimeTest, ATimerDisplacesItsNamesakeAndKeepsTheNameUntilCancelled) {
    timer().performWithDelay(owner, 100ms, note('a'), 1, "caption");
    timer().performWithDelay(otherOwner, 200ms, note('b'), 2, "caption");
    // Without a name, one is made up and returned. The two must differ, or d would displace c.
    const std::string first = timer().performWithDelay(owner, 300ms, note('c'));
    const std::string second = timer().performWithDelay(owner, 300ms, note('d'));
    EXPECT_NE(first, second);
    wait(1s);
    // a is displaced before it is due; b runs at 200 and 400 ms, with c and d between them at 300.
    EXPECT_EQ(calls, "bcdb");

    EXPECT_TRUE(timer().get("caption"));
    timer().cancel();
    EXPECT_FALSE(timer().get("caption"));
}

TEST_F(TimeTest, ATimerCanRestartItsOwnNameAndBePaused) {
    const auto restart = [&] { timer().performWithDelay(owner, 100ms, note('b'), 1, "beat"); };
    // At 100 ms the endless timer replaces itself from within its own callback. The new one is
    // paused at 150 ms, and after resume it runs once, with no trace of the endless one.
    timer().performWithDelay(owner, 100ms, restart, engine::forever, "beat");
    wait(150ms);
    timer().pause();
    wait(1s);
    EXPECT_EQ(calls, "");
    timer().resume("beat");
    wait(1s);
    EXPECT_EQ(calls, "b");
}

TEST_F(TimeTest, AnOwnerCancelsOnlyTheNamesItStillHolds) {
    const auto object = display().newGroup();
    timer().performWithDelay(owner, 100ms, note('x'), 1, "own");
    timer().performWithDelay(owner, 100ms, note('x'), 1, "shared");
    // The name passes to otherOwner here, so cancelling by owner must no longer reach it.
    timer().performWithDelay(otherOwner, 100ms, note('a'), 1, "shared");
    transition().to(owner, object, {.onComplete = note('x')}, "own");
    transition().to(owner, object, {.onComplete = note('x')}, "shared");
    transition().to(otherOwner, object, {.onComplete = note('b')}, "shared");

    timer().cancel(owner);
    transition().cancel(owner);
    owner.end();
    // An ended owner can start nothing. If these two took the name, a and b would be missing from
    // the result.
    timer().performWithDelay(owner, 100ms, note('x'), 1, "shared");
    transition().to(owner, object, {.onComplete = note('x')}, "shared");
    wait(1s);
    EXPECT_EQ(calls, "ab");

    // The transition has finished but still holds its name, so it counts until its owner cancels
    // it.
    EXPECT_EQ(transition().count(), 1u);
    otherOwner.cancelAll();
    EXPECT_EQ(transition().count(), 0u);
}

TEST_F(TimeTest, CancellingEveryTransitionSparesThoseThatHaveNoName) {
    const auto object = display().newGroup();
    transition().to(owner, object, {.x = 10}, "named");
    transition().from(owner, object, {.alpha = 0}, "forgotten");
    EXPECT_EQ(object->alpha, 0);
    // These two start on the engine's own transitions, so transition() has no name for them and
    // its cancel() passes them by.
    platform().transitions().to(owner, object, {.y = 10});
    platform().transitions().to(owner, object, {.tag = "turns", .rotation = 90});

    // This gives up the name but not the transition, so the cancel after it misses it and alpha
    // still returns to 1.
    transition().remove("forgotten");
    transition().cancel();
    // A tag, unlike a name, does reach a transition started on the engine, so the rotation stays
    // at 0.
    transition().pause(Transition::Tag{"turns"});
    wait(1s);
    EXPECT_EQ(object->position(), (engine::Point{0, 10}));
    EXPECT_EQ(object->alpha, 1);
    EXPECT_EQ(object->rotation, 0);
}

} // namespace
} // namespace Pondrel
