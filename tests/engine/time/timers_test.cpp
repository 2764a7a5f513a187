/*
 * Drives Timers with a Clock that moves only when told to, so that each firing can be pinned to an
 * exact tick. A tick advances the clock and then updates the timers, and a second has 60 of them.
 * Callbacks append a letter to `fired`, which records both what fired and in which order.
 */
#include "engine/time/timers.h"

#include "engine/base/diagnostics.h"
#include "engine/time/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct TimersTest : testing::Test {
    // The clock goes first, since update compares the deadlines with the time it shows.
    void tick(int count = 1) {
        while (count-- > 0) {
            clock.advance();
            timers.update();
        }
    }
    Callback note(char mark) {
        return [this, mark] { fired += mark; };
    }

    Clock clock{0};
    Diagnostics diagnostics;
    Timers timers{clock, diagnostics};
    Owner owner;
    std::string fired;
};

TEST_F(TimersTest, FiresInTheVeryTickThatReachesTheDelay) {
    // 500 ms are exactly 30 ticks, so the timer is pending after 29 and gone after one more. Each
    // round takes 31 ticks and starts at another time, so rounding at any of 100 starting points
    // would show.
    for (int start = 0; start < 100; ++start) {
        const TimerId timer = timers.performWithDelay(owner, 500ms, note('a'));
        tick(29);
        ASSERT_TRUE(timers.isPending(timer));
        tick();
        ASSERT_FALSE(timers.isPending(timer));
        tick();
    }
    EXPECT_EQ(fired.size(), 100);
}

TEST_F(TimersTest, FiresByDeadlineAndThenByAge) {
    // All three fire in tick 60. "a" is due at 995 ms and goes first. "b" and "c" are both due at
    // 1000 ms, and "b" is older.
    timers.performWithDelay(owner, 1000ms, note('b'));
    tick(30);
    timers.performWithDelay(owner, 500ms, note('c'));
    timers.performWithDelay(owner, 495ms, note('a'));
    tick(30);
    EXPECT_EQ(fired, "abc");
}

TEST_F(TimersTest, NeverFiresInTheTickThatStartedIt) {
    // The clock has already moved when the outer timer starts, so this update may not fire it,
    // even with no delay. It fires in the next tick and starts the inner one, which has to wait
    // for the tick after that.
    clock.advance();
    timers.performWithDelay(owner, 0ms, [&] { timers.performWithDelay(owner, 1ms, note('a')); });
    timers.update();
    tick();
    EXPECT_EQ(fired, "");
    tick();
    EXPECT_EQ(fired, "a");
}

TEST_F(TimersTest, RepeatsOnTheBeatAndAtMostOnceATick) {
    int slow = 0;
    int fast = 0;
    timers.performWithDelay(
        owner, 25ms, [&] { ++slow; }, forever);
    // 25 ms are one and a half ticks, and 40 firings in a second show that the beat is kept and
    // not stretched to two ticks, which would give 30. A 1 ms timer is held to one firing a tick,
    // so 60 and not 1000.
    timers.performWithDelay(
        owner, 1ms, [&] { ++fast; }, forever);
    timers.performWithDelay(owner, 100ms, note('a'), 3);
    tick(60);
    EXPECT_EQ(slow, 40);
    EXPECT_EQ(fast, 60);
    EXPECT_EQ(fired, "aaa");
}

TEST_F(TimersTest, APauseKeepsTheTimeThatWasLeft) {
    const TimerId timer = timers.performWithDelay(owner, 500ms, note('a'));
    tick(20);
    // 20 of 30 ticks have passed, so 10 are left however long the pause lasts. Pausing a second
    // time must not change that.
    timers.pause(timer);
    tick(100);
    timers.pause(timer);
    timers.resume(timer);
    tick(9);
    EXPECT_EQ(fired, "");
    tick();
    EXPECT_EQ(fired, "a");
}

TEST_F(TimersTest, ACallbackMayEndItselfItsNeighboursAndItsOwner) {
    auto doomed = std::make_unique<Owner>();
    TimerId self{};
    TimerId next{};
    // Takes `self` and `next` by reference because they get their values later. Reading `held`
    // after the timer was cancelled and its owner destroyed checks that a callback stays alive
    // until it returns.
    const auto endAll = [&, held = std::string(40, 'x')] {
        timers.cancel(self);
        timers.cancel(next);
        doomed.reset();
        fired += held.back();
    };
    self = timers.performWithDelay(*doomed, 1ms, endAll, forever);
    next = timers.performWithDelay(owner, 1ms, note('a'));
    timers.performWithDelay(*doomed, 1ms, note('b'));
    tick(3);
    EXPECT_EQ(fired, "x");
}

TEST_F(TimersTest, AnExceptionIsReportedAndStopsNobodyElse) {
    timers.performWithDelay(owner, 1ms, [] { throw std::runtime_error("broken"); });
    timers.performWithDelay(owner, 1ms, note('a'));
    tick(2);
    EXPECT_EQ(fired, "a");
    EXPECT_EQ(diagnostics.errorCount(), 1);
}

TEST(Clock, AVirtualCalendarFollowsGameTime) {
    // Starts one second before midnight, as a day has 86'400 seconds. A time too far off for the
    // calendar gives an empty text.
    Clock clock(86'399);
    EXPECT_EQ(clock.format("%d/%m/%y - %X"), "01/01/70 - 23:59:59");
    for (int tick = 0; tick < ticksPerSecond; ++tick) clock.advance();
    EXPECT_EQ(clock.format("%Y.%m.%d.%H%M"), "1970.01.02.0000");
    EXPECT_EQ(clock.format("%Y", std::numeric_limits<std::int64_t>::max()), "");
}

} // namespace
} // namespace engine
