/*
 * Runs transitions on a real display object and reads its properties at chosen moments, mostly
 * half way, where a linear change is easy to work out. Each transition belongs to an owner and,
 * unless started with run, to an object, and it ends without completing when either goes. The
 * fixture counts completions, so a test can tell an end that was reached from one that was cut
 * short. The Easing tests check the curves alone, without an engine.
 */
#include "engine/time/transitions.h"

#include "engine/display/display.h"
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct TransitionsTest : testing::Test, test::TestEngine {
    Transitions& transitions = engine().transitions();
    Handle<Shape> box = engine().display().newRect({}, {10, 20}, {30, 40});
    Owner owner;
    int completions = 0;
    Callback complete = [this] { ++completions; };
};

TEST_F(TransitionsTest, MovesOnlyWhatItNamesAndEndsExactly) {
    transitions.to(owner, box, {.time = 1s, .x = 110.1, .width = 50, .onComplete = complete});
    // Half way, x is 10 + 100.1 / 2 = 60.05 and the width is 30 + 20 / 2 = 40. The y set here by
    // hand must survive, because the transition doesn't name it. The end is compared exactly, so
    // the last step may leave no rounding error.
    wait(500ms);
    EXPECT_NEAR(box->x, 60.05, 1e-9);
    EXPECT_NEAR(box->width(), 40, 1e-9);
    box->y = 7;
    wait(500ms);
    EXPECT_EQ(box->position(), (Point{110.1, 7}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(transitions.isRunning(box));
}

TEST_F(TransitionsTest, ADelayedToReadsItsStartLateAndFromAppliesAtOnce) {
    // With `delta` the 100 is added to the start, and the start is read when the delay is over. By
    // then x is 200, so half way it is 250.
    transitions.to(owner, box, {.time = 1s, .delay = 1s, .delta = true, .x = 100});
    // A `from` shows its first value even during the delay and then goes back to what the object
    // had, so alpha is 0 at once and 0.5 half way.
    transitions.from(owner, box, {.time = 1s, .delay = 1s, .alpha = 0});
    EXPECT_EQ(box->alpha, 0);
    wait(500ms);
    box->x = 200;
    wait(1s);
    EXPECT_NEAR(box->x, 250, 1e-9);
    EXPECT_NEAR(box->alpha, 0.5, 1e-9);
}

TEST_F(TransitionsTest, RepeatsAndThenCompletesOnce) {
    transitions.to(owner, box, {.time = 1s, .iterations = 2, .x = 110, .onComplete = complete});
    // This is the middle of the second run, which began again at 10.
    wait(1500ms);
    EXPECT_NEAR(box->x, 60, 1e-9);
    EXPECT_EQ(completions, 0);
    wait(2s);
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionsTest, IsPausedAndCancelledByIdObjectOrTag) {
    const TransitionId id = transitions.to(owner, box, {.time = 1s, .x = 70});
    transitions.to(owner, box, {.time = 1s, .tag = "fall", .y = 80, .onComplete = complete});
    // Pausing by object stops both transitions, so the 2 seconds change nothing. After resuming
    // the first by its id, half a second takes x from 10 to 40, while y stays at 20.
    transitions.pause(box);
    wait(2s);
    transitions.resume(id);
    // The first transition was given no tag, and this call must leave it running.
    transitions.cancel(std::string());
    wait(500ms);
    EXPECT_NEAR(box->x, 40, 1e-9);
    EXPECT_EQ(box->y, 20);
    transitions.resume("fall");
    transitions.cancel("fall");
    wait(2s);
    EXPECT_EQ(box->position(), (Point{70, 20}));
    EXPECT_EQ(completions, 0);
}

TEST_F(TransitionsTest, EndsWithItsObjectOrOwnerEvenFromInsideACallback) {
    auto doomed = std::make_unique<Owner>();
    // Three ways of losing what a transition depends on: the object is removed in a step, the
    // owner is destroyed at the start, and there was no object to begin with. None of them may
    // call onComplete.
    transitions.to(owner, box,
                   {.time = 0ms, .onStep = [&](double) { box->remove(); }, .onComplete = complete});
    transitions.run(*doomed,
                    {.time = 0ms, .onStart = [&] { doomed.reset(); }, .onComplete = complete});
    transitions.to(owner, {}, {.time = 0ms, .onComplete = complete});
    tick(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(TransitionsTest, OneThatRestartsItselfAtOnceStillTakesATickEachTime) {
    // Refers to itself, so it must outlive the ticks below. If a transition of no length could
    // finish in the tick that starts it, this would never return. The direct call counts 1 and the
    // ten ticks 10 more.
    Callback again = [&] {
        ++completions;
        transitions.run(owner, {.time = 0ms, .onComplete = again});
    };
    again();
    tick(10);
    EXPECT_EQ(completions, 11);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Goes through the enumerators by number, so it covers whichever are declared between these
    // two.
    for (auto index = int(Easing::InSine); index <= int(Easing::OutInBounce); ++index) {
        const auto easing = static_cast<Easing>(index);
        EXPECT_EQ(ease(easing, 0), 0) << index;
        EXPECT_EQ(ease(easing, 1), 1) << index;
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring points are a thousandth apart, so even a steep curve stays within 0.05,
            // while a break in it would not.
            ASSERT_NEAR(ease(easing, step / 1000.0), ease(easing, (step + 1) / 1000.0), 0.05)
                << index;
        }
    }
}

TEST(Easing, IsFoundByName) {
    // For example, inQuad is 0.25 squared, or 0.0625, and outQuad is 1 - 0.75 squared, or 0.4375.
    // inBack first runs backwards, hence the negative value.
    const std::pair<const char*, double> atAQuarter[] = {
        {"linear", 0.25},     {"continuousLoop", 0.5}, {"inQuad", 0.0625},  {"outQuad", 0.4375},
        {"inOutQuad", 0.125}, {"outInQuad", 0.375},    {"inBack", -0.0641}, {"outBounce", 0.4727},
    };
    for (const auto& [name, value] : atAQuarter) {
        EXPECT_NEAR(ease(easingNamed(name).value(), 0.25), value, 1e-4) << name;
    }
    EXPECT_EQ(easingNamed("outInBounce"), Easing::OutInBounce);
    EXPECT_EQ(easingNamed("wobbly"), std::nullopt);
}

} // namespace
} // namespace engine
