/*
 * Posts raw input straight into Input, without SDL, and checks how it is turned into mouse, touch,
 * tap and key events. Posted input waits until a tick or deliverInput hands it on, so a test can
 * queue several steps and watch how they are spread over ticks. The fixture listens to all four
 * kinds of event and records them. Its listeners return nothing, whereas a listener that returns
 * true claims the event.
 */
#include "engine/input/input.h"

#include "engine/display/display.h"
#include "tests/support/test_engine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Phase = TouchEvent::Phase;

struct InputTest : testing::Test, test::TestEngine {
    explicit InputTest(const Adjust& adjust = {}) : TestEngine(adjust) {
        input.mouse.listen(owner, [this](const MouseEvent& event) { mouse = event; });
        input.touch.listen(owner, [this](const TouchEvent& event) { touches.push_back(event); });
        input.tap.listen(owner, [this](const TapEvent& event) { taps.push_back(event.numTaps); });
        input.key.listen(owner, [this](const KeyEvent& event) {
            keys += (event.isDown ? "+" : "-") + event.keyName;
        });
    }

    Input& input = engine().input();
    Owner owner;
    // Empty until a first mouse event comes, and then just the latest one, which is what a game
    // sees that looks once a tick.
    std::optional<MouseEvent> mouse;
    std::vector<TouchEvent> touches;
    std::vector<int> taps;
    std::string keys;
};

// Two whole clicks are queued at once. The first press shows in tick 1 and its release in tick 2,
// the second press in tick 4 and its release in tick 5. Pixel 640 is 284.5 in content units, half
// of a width of 569. The move to the corner was posted last, so it may not show while button
// changes are still waiting.
TEST_F(InputTest, ClicksShorterThanATickAreSeenByThoseWhoLookOnceATick) {
    input.post(raw::MouseMove{{640, 360}});
    for (const bool isDown : {true, false, true, false}) {
        input.post(raw::MouseButton{.isDown = isDown});
    }
    input.post(raw::MouseMove{{0, 0}});
    std::string seen;
    for (int count = 0; count < 5; ++count) {
        tick();
        seen += mouse->isPrimaryDown ? 'D' : 'u';
        EXPECT_NEAR(mouse->position.x, 284.5, 0.01);
    }
    EXPECT_EQ(seen, "DuuDu");
    EXPECT_THAT(taps, ElementsAre(1, 2));
}

// Without the zero, a listener that keeps the latest event would see the wheel turning on and on.
TEST_F(InputTest, EveryWheelNotchIsFollowedByAZero) {
    std::vector<double> scrolls;
    input.mouse.listen(owner, [&](const MouseEvent& event) { scrolls.push_back(event.scroll.y); });
    input.post(raw::Wheel{{0, -1}});
    input.post(raw::Wheel{{0, -1}});
    deliverInput();
    EXPECT_THAT(scrolls, ElementsAre(-1, 0, -1, 0));
}

// The second click comes too late and the third is 100 units away, so both count 1. The fourth is
// near and quick and counts 2, and the fifth starts again at 1. The drag ends where it began, but
// having gone 50 units away it is no tap.
TEST_F(InputTest, ADoubleTapIsQuickAndCloseAndADragIsNoTap) {
    click({100, 100});
    wait(1s);
    click({100, 100});
    click({200, 100});
    click({202, 101});
    click({202, 101});
    pressMouse({100, 100});
    moveMouse({150, 100});
    moveMouse({100, 100});
    releaseMouse();
    EXPECT_THAT(taps, ElementsAre(1, 1, 1, 2, 1));
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultitouch) {
    // Sends three phases for two fingers and returns how many events of finger 2 came through,
    // which is 0 or 3. The touches end as Cancelled, so they must not count as taps either.
    const auto touchWithTwoFingers = [&] {
        touches.clear();
        for (const Phase phase : {Phase::Began, Phase::Moved, Phase::Cancelled}) {
            for (const int id : {1, 2}) input.post(raw::Finger{phase, {100.0 * id, 50}, id});
        }
        deliverInput();
        return std::ranges::count(touches, 2, &TouchEvent::id);
    };
    EXPECT_EQ(touchWithTwoFingers(), 0);
    input.setMultitouch(true);
    EXPECT_EQ(touchWithTwoFingers(), 3);
    EXPECT_TRUE(taps.empty());
}

TEST_F(InputTest, AnObjectThatHandlesATouchKeepsItFromTheRest) {
    // The button claims the touch by returning true and removes itself inside its own listener
    // when the touch ends. The second click finds no button there, so its beginning and its end
    // both reach the general listener.
    const auto button = engine().display().newRect({}, {100, 100}, {20, 20});
    button->touch.listen(owner, [&](const TouchEvent& event) {
        if (event.phase == Phase::Ended) button->remove();
        return true;
    });
    click({100, 100});
    EXPECT_TRUE(touches.empty());
    click({100, 100});
    EXPECT_EQ(touches.size(), 2);
}

// Different keys may go down in the same tick. The release of "a" has to wait for the next one, or
// its press would be over before anyone looked. The repeat is dropped.
TEST_F(InputTest, KeysArePacedAndNotRepeated) {
    input.post(KeyEvent{.keyName = "a", .isDown = true});
    input.post(KeyEvent{.keyName = "b", .isDown = true});
    input.post(KeyEvent{.keyName = "a", .isDown = true, .isRepeat = true});
    input.post(KeyEvent{.keyName = "a"});
    tick();
    EXPECT_EQ(keys, "+a+b");
    tick();
    EXPECT_EQ(keys, "+a+b-a");
}

// The key goes down before the field has the focus and comes up after. The release must still
// reach the key listeners, while the typed letters and the deletion go to the field alone.
TEST_F(InputTest, ATextEntryTakesWhatIsTypedButNeverLeavesAKeyHeld) {
    input.post(KeyEvent{.keyName = "left", .isDown = true});
    tick();
    const auto field = engine().display().newTextField({}, {100, 100}, {100, 20});
    engine().display().setKeyboardFocus(field);
    input.post(KeyEvent{.keyName = "left"});
    type("abc");
    pressKey("deleteBack");
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(keys, "+left-left");
}

TEST_F(InputTest, TheBackKeyQuitsUnlessItIsHandled) {
    Owner catcher;
    input.key.listen(catcher, [](const KeyEvent&) { return true; });
    pressKey("back");
    EXPECT_FALSE(engine().isQuitting());
    catcher.end();
    pressKey("back");
    EXPECT_TRUE(engine().isQuitting());
}

// Runs the fixture on the phone's profile, where a click arrives as two touches, a beginning and
// an end, and `mouse` stays empty.
struct PhoneInputTest : InputTest {
    PhoneInputTest()
        : InputTest([](Environment& it) { it.device = *DeviceProfile::named("phone"); }) {}
};

TEST_F(PhoneInputTest, ThePointerIsOnlyAFinger) {
    click({100, 100});
    EXPECT_EQ(touches.size(), 2);
    EXPECT_FALSE(mouse);
}

} // namespace
} // namespace engine
