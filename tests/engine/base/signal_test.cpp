/*
 * Exercises the order in which a signal calls its listeners, the answer that it gives back, and
 * what it withstands while it is emitting: owners and the signal itself being destroyed, and
 * listeners that throw.
 */
#include "engine/base/diagnostics.h"
#include "engine/base/signal.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Signal, CallsEachOwnerOnceInOrder) {
    Signal<int> signal;
    Owner first;
    Owner second;
    std::string heard;
    const auto hearFirst = [&](int) { heard += 'a'; };
    signal.listen(first, hearFirst);
    signal.listen(second, [&](int number) {
        heard += 'b';
        return number == 2;
    });
    // Listening again with the same owner neither adds a second call nor moves the first, or the
    // result would not be "ab" for each emit.
    signal.listen(first, hearFirst);

    EXPECT_FALSE(signal.emit(1));
    EXPECT_TRUE(signal.emit(2));
    EXPECT_EQ(heard, "abab");
}

TEST(Signal, SurvivesListenersThatDestroyOwnersAndTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    Owner first;
    auto second = std::make_unique<Owner>();
    Owner third;
    Owner fourth;
    std::string heard;
    signal->listen(first, [&] { second.reset(); });
    signal->listen(*second, [&] { heard += "second"; });
    signal->listen(third, [&] {
        // The running listener still uses its capture after the signal that held it has gone, and
        // the fourth must then not be called.
        signal.reset();
        heard += "third";
    });
    signal->listen(fourth, [&] { heard += "fourth"; });

    signal->emit();
    EXPECT_EQ(heard, "third");
}

TEST(Signal, GoesOnAfterAListenerThrowsIntoItsTrap) {
    Diagnostics diagnostics;
    Signal<> signal(&diagnostics);
    Owner first;
    Owner second;
    std::string heard;
    diagnostics.unhandledError.listen(first, [&](const UnhandledError& error) {
        heard += error.message;
        // An error thrown while an error is being reported must not escape either.
        throw std::runtime_error("the reporter fails too");
    });
    signal.listen(first, [] { throw std::runtime_error("broken"); });
    signal.listen(second, [&] { heard += ", then second"; });

    signal.emit();
    EXPECT_EQ(heard, "broken, then second");
}

} // namespace
} // namespace engine
