/*
 * Draws shapes, gradients, textures and particles on the fixture's display and judges them by the
 * pixels that come out. A white shape on black adds 1 to the red sum for a pixel it fills and a
 * fraction for one it partly covers, so the sum measures its area. Colour checks look at single
 * pixels through at() instead.
 */
#include "engine/base/json.h"
#include "tests/engine/display/display_fixture.h"

#include <numbers>

namespace engine {
namespace {

using Shapes = DisplayFixture;
using std::numbers::pi;

TEST_F(Shapes, CoverTheirTrueAreaWithSmoothEdges) {
    const auto turned = display.newRect({}, middle, {40, 30});
    turned->rotation = 20;
    const auto ring = display.newCircle({}, middle, 30);
    ring->setFill({});
    ring->strokeWidth = 4;
    // The outer triangle of 1800 less a notch of 600 leaves 1200. Mirroring reverses the winding
    // of the corners, which must not lose the fill.
    const auto mirrored = display.newPolygon({}, middle, {{0, 0}, {60, 30}, {0, 60}, {20, 30}});
    mirrored->xScale = -1;
    // The ends lie 30 and 40 apart, so the length is 50; the two round caps together add a circle
    // of radius 3.
    const auto line = display.newLine({}, {{20, 20}, {50, 60}});
    line->strokeWidth = 6;
    const struct {
        const char* name;
        Handle<DisplayObject> object;
        double area;
    } cases[] = {
        {"turned rectangle", turned, 1200},
        {"hairline", display.newRect({}, {50, 50.2}, {80, 0.25}), 20},
        {"circle", display.newCircle({}, middle, 20), pi * 400},
        {"rounded", display.newRoundedRect({}, middle, {60, 40}, 10), 2400 - (4 - pi) * 100},
        {"concave polygon", mirrored, 1200},
        {"stroke", ring, 2 * pi * 30 * 4},
        {"line", line, 50 * 6 + pi * 9},
    };
    for (const auto& shown : cases) {
        // Showing one case at a time keeps the others out of the sum.
        for (const auto& other : cases) other.object->isVisible = &other == &shown;
        const Bitmap screen = display.screenshot();
        EXPECT_NEAR(total(screen, &Rgba::r), shown.area, shown.area / 50) << shown.name;
        // The predicate counts partly covered pixels, so hard edges fail even where the area is
        // right.
        EXPECT_GT(total(screen, [](Rgba p) { return p.r > 0.1 && p.r < 0.9; }), 20) << shown.name;
    }
}

TEST_F(Shapes, NeighboursLeaveNoSeam) {
    // The shared edge at 50.5 splits column 50 in half. Blending one half over the other would
    // give 0.75 there, and the sum would fall short.
    rect({}, {25.25, 50}, {50.5, 100}, white);
    rect({}, {75.25, 50}, {49.5, 100}, white);
    EXPECT_EQ(total(display.screenshot(), &Rgba::r), 100 * 100);
}

TEST_F(Shapes, ATranslucentLineIsNoDarkerAtItsJoints) {
    const auto line = display.newLine({}, {{10, 50}, {50, 50}});
    // Both segments cover the joint at (50, 50); blended one after the other they would give 0.75
    // instead of 0.5.
    line->append({50, 90});
    line->strokeWidth = 10;
    line->alpha = 0.5;
    EXPECT_THAT(at(50, 50), IsColour(Rgba::grey(0.5)));
    EXPECT_THAT(at(50, 80), IsColour(Rgba::grey(0.5)));
}

TEST_F(Shapes, GradientsRunTheWayAsked) {
    using enum Gradient::Direction;
    const auto shape = display.newRect({}, middle, {100, 100});
    // The share is how much blue has come in at (30, 90): nine tenths of the way down, three
    // tenths of the way right.
    for (const auto& [direction, share] :
         {std::pair{Down, 0.9}, {Up, 0.1}, {Right, 0.3}, {Left, 0.7}}) {
        shape->setFill(Gradient{red, blue, direction});
        EXPECT_THAT(at(30, 90), IsColour({1 - share, 0, share}));
    }
}

TEST_F(Shapes, AWrittenTextureShowsOnceInvalidated) {
    const auto texture = std::make_shared<Texture>(10, 10);
    display.newRect({}, {5, 5}, {10, 10})->setFill(texture);
    texture->setPixel(2, 3, red.withAlpha(0.5));
    // This lies outside the 10 by 10 texture and must be ignored.
    texture->setPixel(-1, 10, red);
    EXPECT_THAT(at(2, 3), IsColour(black));
    texture->invalidate();
    EXPECT_THAT(at(2, 3), IsColour({0.5, 0, 0}));
}

TEST_F(Shapes, SenselessNumbersDrawNothing) {
    const double notANumber = std::nan("");
    rect({}, {notANumber, 0}, {10, 10}, red);
    rect({}, middle, {10, 10}, red)->xScale = 0;
    display.newCircle({}, middle, notANumber);
    display.newPolygon({}, middle, {});
    display.newPolygon({}, middle, {{0, 0}, {9, 9}})->strokeWidth = 0;
    display.newLine({}, {});
    display.newRect({}, middle, {10, 10})->setFill(std::make_shared<Texture>(-1, 1'000'000));
    display.newText({}, {.text = "huge", .position = {1e9, 0}, .fontSize = 1e12});
    EXPECT_EQ(total(display.screenshot(), &Rgba::r), 0);
}

TEST_F(Shapes, AnEmitterShowsItsParticlesUntilTheyDie) {
    writePicture("spark.png", 4, 4, plain(white));
    display.setBackground(blue);
    const auto emitter = display.newEmitter({}, Json::parse(R"({
        "textureFileName": "spark.png", "maxParticles": 10, "particleLifespan": 0.5,
        "startParticleSize": 10, "finishParticleSize": 10, "blendFuncDestination": 1,
        "startColorRed": 1, "startColorAlpha": 1, "finishColorRed": 1, "finishColorAlpha": 1})"));
    emitter->setPosition(middle);
    tick(10);
    // Magenta shows that the red particles are added to the blue behind them and do not cover it.
    EXPECT_THAT(at(50, 50), IsColour({1, 0, 1}));
    emitter->stop();
    // These ticks outlast the particles' half second of life, so the last ones are gone too.
    tick(40);
    EXPECT_THAT(at(50, 50), IsColour(blue));
}

} // namespace
} // namespace engine
