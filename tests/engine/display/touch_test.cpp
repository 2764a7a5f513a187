/*
 * Checks which objects hear a touch and in what order. Listeners add a letter to a shared string,
 * and each call of touch() clears that string, dispatches one event and returns the letters heard.
 * A listener that returns true ends the journey; one that returns false lets the event go on to
 * parents and to objects below.
 */
#include "tests/engine/display/display_fixture.h"

namespace engine {
namespace {

using enum TouchEvent::Phase;

class Touches : public DisplayFixture {
protected:
    // Each listener adds its letter and then returns whether it handled the touch.
    void hear(const Handle<DisplayObject>& object, char name, bool handles = false) {
        object->touch.listen(owner, [this, name, handles](const TouchEvent&) {
            heard += name;
            return handles;
        });
    }

    std::string touch(Point position, TouchEvent::Phase phase = Began, int id = 0) {
        heard.clear();
        display.dispatch(TouchEvent{.phase = phase, .position = position, .id = id});
        return heard;
    }

    std::string heard;
};

TEST_F(Touches, GoFromTheTopThroughParentsUntilHandled) {
    hear(rect({}, middle, {90, 90}, red), 'z');
    hear(rect({}, middle, {40, 40}, red), 'c', true);
    const auto group = display.newGroup();
    hear(group, 'g');
    hear(rect(group, middle, {20, 20}, transparent), 'b');
    hear(rect(group, middle, {20, 20}, red), 'a');

    // The upper child hears first, then the group, once although both children are hit. The
    // transparent child still counts, and c handles the touch, so z hears nothing.
    EXPECT_EQ(touch(middle), "agbc");
    EXPECT_EQ(touch({10, 10}), "z");
    EXPECT_FALSE(display.dispatch(TouchEvent{.position = {10, 10}}));
    // An alpha of 0 takes the group and its children out of reach until isHitTestable overrides
    // it.
    group->alpha = 0;
    EXPECT_EQ(touch(middle), "c");
    group->isHitTestable = true;
    EXPECT_EQ(touch(middle), "agbc");
    display.showActivityIndicator(true);
    EXPECT_EQ(touch(middle), "");
}

TEST_F(Touches, FollowTheOutlineTheMaskAndTheClip) {
    // Centred on the rectangle, the mask lets x from 30 to 50 through.
    writePicture("mask.png", 40, 40, [](int x, int) { return x < 20 ? white : black; });
    const auto masked = rect({}, middle, {100, 100}, red);
    masked->mask = {"mask.png"};
    const auto snapshot = display.newSnapshot({}, {20, 20});
    rect(snapshot, {}, {100, 100}, red);
    const auto line = display.newLine({}, {{10, 10}, {90, 90}});
    line->strokeWidth = 8;
    // The points off the shape mostly lie within its bounding box. For the circle of radius 20,
    // (63, 63) is 18.4 from the centre and (66, 66) is 22.6.
    const struct {
        Handle<DisplayObject> object;
        Point on;
        Point off;
    } cases[] = {
        {display.newCircle({}, middle, 20), {63, 63}, {66, 66}},
        {display.newPolygon({}, middle, {{0, 0}, {60, 30}, {0, 60}, {20, 30}}), {45, 50}, {35, 50}},
        {line, {52, 48}, {55, 45}},
        {masked, {45, 50}, {55, 50}},
        {snapshot, {5, 5}, {15, 5}},
    };
    for (const auto& [object, on, off] : cases) {
        hear(object, 'x');
        EXPECT_EQ(touch(on), "x") << on.x;
        EXPECT_EQ(touch(off), "") << off.x;
        // Left in place, this object would add its own x to the next case.
        object->remove();
    }
}

TEST_F(Touches, StayWithTheObjectThatHasTheirFocusUntilTheyEnd) {
    hear(rect({}, middle, {100, 100}, red), 'b');
    const auto knob = rect({}, {10, 10}, {10, 10}, red);
    hear(knob, 'k');
    display.setTouchFocus(knob, 1);

    // The knob hears a touch far from its own place, and the object under the finger does not.
    EXPECT_EQ(touch(middle, Moved, 1), "k");
    EXPECT_EQ(touch(middle, Moved, 2), "b");
    EXPECT_EQ(touch(middle, Ended, 1), "k");
    // The end of touch 1 released the focus, so the same id is free to go by position again.
    EXPECT_EQ(touch(middle, Began, 1), "b");
    display.setTouchFocus(knob, 1);
    // Removal releases the focus at once, without waiting for a tick.
    knob->remove();
    EXPECT_EQ(touch(middle, Moved, 1), "b");
}

TEST_F(Touches, SurviveAListenerThatClearsTheTreeOrThrows) {
    int taps = 0;
    rect({}, middle, {20, 20}, red)->tap.listen(owner, [&](const TapEvent&) { ++taps; });
    // This rectangle lies on top, so its listener runs first and removes the other before the tap
    // can reach it.
    rect({}, middle, {20, 20}, red)->tap.listen(owner, [&](const TapEvent&) {
        display.root()->remove();
        // A tick frees removed objects, here while the listener of one of them is still running.
        tick();
        throw std::runtime_error("on purpose");
    });
    EXPECT_FALSE(display.dispatch(TapEvent{middle}));
    EXPECT_EQ(taps, 0);
    // The exception is reported to the diagnostics and does not escape from dispatch.
    EXPECT_EQ(diagnostics.errorCount(), 1);
    EXPECT_TRUE(display.newGroup());
}

} // namespace
} // namespace engine
