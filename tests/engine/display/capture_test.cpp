/*
 * Captures parts of the display as objects, pixels and files, and compares them with what the
 * display shows. The tests change or hide the source after a capture, count the textures made, and
 * read the window's own pixels, so that they cover when a picture is taken as well as what is in
 * it.
 */
#include "tests/engine/display/display_fixture.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

using Capture = DisplayFixture;

TEST_F(Capture, OfAnAreaIsFrozenAtTheScreensDensityAndLiesOverIt) {
    // This makes two pixels to a unit, so a capture taken at one pixel to a unit would blur the
    // text and differ from the screenshot.
    display.resize({200, 200});
    const auto shape = rect({}, {30, 30}, {20, 20}, red);
    display.newText({}, {.text = "Ag", .position = {30, 30}});
    const Bitmap before = display.screenshot();

    const auto image = display.capture({Bounds{10, 10, 50, 60}});
    // The shape spans 20 to 40 both ways, inside the captured area. Its new colour stays unseen
    // only if the capture is frozen and lies on top.
    shape->setFillColour(green);
    EXPECT_EQ(image->contentBounds(), (Bounds{10, 10, 50, 60}));
    EXPECT_EQ(display.screenshot(), before);
}

TEST_F(Capture, ThatIsOpaqueShowsFromWhatItWasDrawnIntoUntilItIsLongUnseen) {
    const auto shape = rect({}, middle, {100, 100}, red);
    const auto first = display.capture({Bounds{0, 0, 100, 100}});
    first->isVisible = false;
    shape->setFillColour(green);
    // The first capture is hidden here, so the second takes the green shape. It covers the left
    // half only: later 25 shows its green, and 75 the red of the first.
    const auto second = display.capture({Bounds{0, 0, 50, 100}});
    first->isVisible = true;
    shape->setFillColour(blue);
    const auto made = display.statistics().texturesMade;
    EXPECT_THAT(at(75, 50), IsColour(red));
    EXPECT_THAT(at(25, 50), IsColour(green));
    EXPECT_EQ(display.statistics().texturesMade, made);

    // After five frames unseen, showing the first capture costs one new texture, yet its red must
    // come back unchanged although the shape is blue by now.
    first->isVisible = false;
    for (int frame = 0; frame < 5; ++frame) display.screenshot();
    first->isVisible = true;
    EXPECT_THAT(at(75, 50), IsColour(red));
    EXPECT_EQ(display.statistics().texturesMade, made + 1);
}

TEST_F(Capture, OfAnObjectHasNothingElseInIt) {
    rect({}, middle, {100, 100}, blue);
    const auto parent = display.newGroup();
    parent->x = 100;
    // The disc spans 80 to 120 across a screen that ends at 100, hence a width of 20 on screen and
    // 40 as a whole. Pixel 35 of the whole lies at 115, off the screen.
    const auto disc = display.newCircle(parent, {0, 50}, 20);

    const Bitmap onScreen = display.capturePixels({disc}).value();
    const Bitmap whole = display.capturePixels({disc, true}).value();
    EXPECT_EQ(onScreen.width, 20);
    EXPECT_EQ(whole.width, 40);
    EXPECT_THAT(whole.pixel(35, 20), IsColour(white));
    EXPECT_THAT(whole.pixel(1, 1), IsColour(transparent));
}

TEST_F(Capture, IsSavedAsPngWithStraightAlphaOrAsJpeg) {
    const auto shape = rect({}, middle, {16, 16}, {1, 0.5, 0, 0.5});
    ASSERT_TRUE(display.save({shape}, {"shots/a.png", Root::Documents}));
    ASSERT_TRUE(display.save({shape}, {"shots/a.jpg", Root::Documents}));

    EXPECT_THAT(decodeImage(documents.read("shots/a.png"))->pixel(8, 8),
                IsColour({1, 0.5, 0, 0.5}));
    // JPEG has no alpha, so the colour comes out multiplied by its alpha of 0.5: 1 becomes 0.5,
    // and 0.5 becomes 0.25.
    EXPECT_THAT(decodeImage(documents.read("shots/a.jpg"))->pixel(8, 8), IsColour({0.5, 0.25, 0}));
}

TEST_F(Capture, FailsOpenly) {
    const FilePath path("a.png", Root::Documents);
    const auto shape = rect({}, middle, {1e6, 1e6}, red);
    EXPECT_FALSE(display.save({shape, true}, path));
    EXPECT_FALSE(display.save({display.newGroup()}, path));
    EXPECT_FALSE(display.capture({Bounds{200, 200, 300, 300}}));
    files.shouldFail = [](const FilePath&, WriteStep) { return true; };
    // Without the second value the shape is cut to the screen, so what refuses this save is the
    // hook on the write steps.
    EXPECT_FALSE(display.save({shape}, path));
    EXPECT_FALSE(files.exists(path));
}

TEST_F(Capture, OfTheScreenIsWhatTheWindowShows) {
    const auto clipping = display.newSnapshot({}, {80, 30});
    clipping->setPosition({50, 20});
    display.newCircle(clipping, {}, 30)->setFillColour(red);
    display.newText({}, {.text = "window", .position = {50, 70}});
    display.showActivityIndicator(true);
    ASSERT_TRUE(display.draw());

    Bitmap shown = Bitmap::blank(100, 100);
    glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, shown.bytes.data());
    const Bitmap captured = display.screenshot();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // OpenGL hands back the bottom row first, while a Bitmap starts at the top, so row y
            // is compared with row 99 - y.
            ASSERT_THAT(shown.pixel(x, 99 - y), IsColour(captured.pixel(x, y))) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace engine
