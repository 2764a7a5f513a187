/*
 * Checks the tree of display objects: drawing order, inherited transforms, bounds, reparenting,
 * removal and the mapping from content to window. Objects are reached through handles, which turn
 * empty on removal, while the memory stays until the tick ends. Calls through an empty handle do
 * nothing. Most checks compare bounds or single pixels, and the drawing check uses the result of
 * draw() to see whether a frame was needed.
 */
#include "tests/engine/display/display_fixture.h"

namespace engine {
namespace {

using Tree = DisplayFixture;

TEST_F(Tree, DrawsLaterChildrenOverEarlierOnes) {
    const auto lower = rect({}, middle, {20, 20}, red);
    const auto upper = rect({}, middle, {20, 20}, green);
    EXPECT_THAT(at(50, 50), IsColour(green));
    lower->toFront();
    EXPECT_THAT(at(50, 50), IsColour(red));
    lower->toBack();
    EXPECT_THAT(at(50, 50), IsColour(green));
    // Inserting a child that is already there moves it, and index 0 is the bottom.
    display.root()->insert(0, upper);
    EXPECT_THAT(at(50, 50), IsColour(red));
}

TEST_F(Tree, HandsDownTransformAlphaAndVisibility) {
    const auto group = display.newGroup();
    const auto child = rect(group, {10, 0}, {10, 10}, white);
    group->setPosition(middle);
    group->rotation = 90;
    group->xScale = -2;
    group->alpha = child->alpha = 0.5;

    // Scale comes first, then rotation, then position. The child's x from 5 to 15 becomes -10 to
    // -30, the turn makes that y, and adding 50 gives 20 to 40.
    EXPECT_EQ(child->contentBounds(), (Bounds{45, 20, 55, 40}));
    EXPECT_EQ(child->localToContent({5, 0}), (Point{50, 20}));
    EXPECT_EQ(child->contentToLocal({50, 20}), (Point{5, 0}));
    // The two alphas multiply, 0.5 by 0.5.
    EXPECT_THAT(at(50, 22), IsColour(Rgba::grey(0.25)));
    EXPECT_THAT(at(50, 42), IsColour(black));

    group->isVisible = false;
    EXPECT_FALSE(child->isShown());
    EXPECT_THAT(at(50, 22), IsColour(black));
}

TEST_F(Tree, MeasuresHiddenChildrenAndAnchorsByThem) {
    const auto group = display.newGroup();
    rect(group, {15, 15}, {10, 10}, red)->isVisible = false;
    const auto corner = rect(group, {30, 40}, {10, 10}, red);
    // With its anchor at the bottom left, this square spans x from 30 to 40 and y from 30 to 40.
    corner->setAnchor(0, 1);
    corner->alpha = 0;
    // An empty group has no extent, so its distant position must not stretch the bounds.
    display.newGroup(group)->setPosition({500, 500});
    EXPECT_EQ(group->contentBounds(), (Bounds{10, 10, 40, 40}));

    group->anchorChildren = true;
    group->setPosition(middle);
    // The children span 30 by 30, which is now centred on the group's position.
    EXPECT_EQ(group->contentBounds(), (Bounds{35, 35, 65, 65}));
}

TEST_F(Tree, ReparentingKeepsLocalCoordinatesAndRefusesLoops) {
    const auto outer = display.newGroup();
    const auto inner = display.newGroup(outer);
    const auto shape = rect({}, {10, 10}, {10, 10}, red);
    outer->x = 50;
    inner->insert(shape);
    // This would make the outer group a child of its own child, so it must change nothing.
    inner->insert(outer);

    EXPECT_EQ(outer->parent(), display.root());
    // The shape keeps its local x of 10 and gains the outer group's 50.
    EXPECT_THAT(at(60, 10), IsColour(red));
    EXPECT_THAT(at(10, 10), IsColour(black));
}

TEST_F(Tree, RemovedObjectsAreInertAndTheirMemoryGoesAtTheEndOfTheTick) {
    const auto group = display.newGroup();
    const auto text = display.newText(group, {.text = "gone"});
    const std::weak_ptr memory = rect(group, middle, {20, 20}, red)->weak_from_this();
    // What the text owns ends with its removal, not with the freeing of its memory.
    const Lifetime lifetime = text->owner().lifetime();
    group->remove();

    EXPECT_FALSE(text);
    EXPECT_FALSE(lifetime.isAlive());
    // A removed parent yields an empty handle; the new object does not fall back to the root.
    EXPECT_FALSE(rect(group, middle, {20, 20}, red));
    text->setText("still safe");
    text->toFront();
    // Inserting a removed object must not bring it back.
    display.root()->insert(text);
    EXPECT_EQ(display.root()->numChildren(), 0U);

    EXPECT_FALSE(memory.expired());
    tick();
    EXPECT_TRUE(memory.expired());
}

TEST_F(Tree, EmptyHandlesAndThoseThatOutliveTheDisplayAreSafe) {
    Handle<Sprite>()->setFrame(2);
    Handle<Emitter>()->start();
    Handle<Line>()->append({});
    Handle<TextEntry>()->setText("nothing");
    const Handle<Group> touched;
    // The write goes nowhere and leaves the handle empty, and an empty parent means the root.
    touched->x = 1;
    EXPECT_TRUE(display.newGroup(touched));

    auto other = std::make_unique<Display>(files, diagnostics, ContentLayout{}, Size{48, 32});
    const Owned<TextEntry> entry = other->newTextBox({}, {}, {50, 50});
    // The display goes before the owner of its entry, which must cope both now and when it is
    // destroyed.
    other.reset();
    entry->setText("late");
    EXPECT_FALSE(entry);
}

TEST_F(Tree, IsDrawnOnlyWhenItLooksDifferent) {
    const auto shape = rect({}, middle, {20, 20}, red);
    const auto hidden = rect({}, middle, {20, 20}, red);
    const auto away = rect({}, {500, 0}, {20, 20}, red);
    const auto text = display.newText({}, {.text = "12:00", .position = middle});
    hidden->isVisible = false;
    EXPECT_TRUE(display.draw());

    tick();
    // None of these three changes can be seen: one object is hidden, one stays outside the screen,
    // and the text is the same as before.
    hidden->x += 5;
    away->x += 5;
    text->setText("12:00");
    EXPECT_FALSE(display.draw());

    shape->x += 1;
    EXPECT_TRUE(display.draw());
    display.invalidate();
    EXPECT_TRUE(display.draw());
    EXPECT_EQ(display.statistics().framesDrawn, 3U);
}

TEST_F(Tree, ShowsBarsOnAWindowOfAnotherShape) {
    display.setBackground(blue);
    rect({}, {100, 50}, {100, 10}, red);
    // The content is scaled by 2 to 200 by 200, which leaves bars 50 wide at the left and right.
    display.resize({300, 200}, Bounds{0, 20, 300, 200});

    EXPECT_THAT(at(49, 10), IsColour(black));
    EXPECT_THAT(at(50, 10), IsColour(blue));
    // The rectangle reaches past the content's edge at 100 and is cut off there, at pixel 250.
    EXPECT_THAT(at(249, 100), IsColour(red));
    EXPECT_THAT(at(250, 100), IsColour(black));
    EXPECT_EQ(display.screen().pixelToContent({150, 100}), middle);
    // The top inset of 20 pixels is 10 in content units, and the sides are limited to the content.
    EXPECT_EQ(display.screen().safeArea(), (Bounds{0, 10, 100, 100}));
}

TEST(Screen, FillsAScreenThatItsSizeWasRoundedFor) {
    // At 16 to 9, a height of 320 needs a width of 568.9, rounded to 569. An exact fit would be
    // 2159.6 pixels high and leave a sliver of a bar.
    EXPECT_EQ(Screen({.size = {569, 320}}, {3840, 2160}).viewport(), (Bounds{0, 0, 3840, 2160}));
    EXPECT_EQ(Screen({.scale = ScaleMode::ZoomStretch}, {900, 100}).viewport(),
              (Bounds{0, 0, 900, 100}));
}

} // namespace
} // namespace engine
