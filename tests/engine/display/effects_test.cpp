/*
 * Applies effects, masks and custom kernels to an image, a group and a snapshot that look the
 * same, and expects the same pixels from all three. The fixture defines a mirroring kernel and a
 * picture that is red to the left of 50 and blue to the right, so that a single pixel tells
 * whether an effect ran and in which order. Further tests count textures and draws to see when
 * effects are worked out again.
 */
#include "tests/engine/display/display_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Effects : public DisplayFixture {
protected:
    Effects() {
        // The kernel reads the picture at the mirrored position. Its gain is 1 unless an effect
        // sets it, and scales the colour but not the alpha.
        display.defineKernel({.name = "mirror",
                              .source = "vec4 kernel(vec2 uv) {"
                                        "    vec4 seen = picture(vec2(1.0 - uv.x, uv.y));"
                                        "    return vec4(seen.rgb * gain, seen.a);"
                                        "}",
                              .parameters = {{"gain", 1}}});
        writePicture("halves.png", 100, 100, [](int x, int) { return x < 50 ? red : blue; });
    }

    /// The same picture, red on the left and blue on the right, made in each of three ways.
    std::vector<Handle<DisplayObject>> halves() {
        std::vector<Handle<DisplayObject>> all{display.newImage({}, "halves.png")};
        for (const auto& group :
             {display.newGroup(), Handle<Group>(display.newSnapshot({}, {100, 100}))}) {
            rect(group, {-25, 0}, {50, 100}, red);
            rect(group, {25, 0}, {50, 100}, blue);
            all.emplace_back(group);
        }
        for (const auto& object : all) {
            object->setPosition(middle);
            // All three lie in the same place, so each stays hidden until its turn; otherwise the
            // last would cover the others.
            object->isVisible = false;
        }
        return all;
    }
};

TEST_F(Effects, WorkAlikeOnImagesGroupsAndSnapshots) {
    // The expected colours show that the blur mixes in blue near the middle, while pixel 0 stays
    // fully red: nothing from outside the picture may darken its edge.
    const Effect blur{"blurGaussian", {{"blurSize", 60}, {"sigma", 140}}};
    const struct {
        std::optional<Effect> effect;
        std::optional<Effect> mode;
        int x;
        Rgba expected;
    } cases[] = {
        {Effect{"grayscale"}, {}, 10, Rgba::grey(0.299)},
        {Effect{"sepia", {{"intensity", 0.5}}}, {}, 10, {0.70, 0.17, 0.14}},
        {Effect{"pixelate", {{"numPixels", 40}}}, {}, 41, blue},
        {blur, {}, 0, red},
        {blur, {}, 39, {0.85, 0, 0.15}},
        {blur, Effect{"grayscale"}, 39, Rgba::grey(0.27)},
        {Effect{"mirror"}, {}, 10, blue},
        {Effect{"mirror", {{"gain", 0.5}}}, Effect{"grayscale"}, 90, Rgba::grey(0.15)},
        {Effect{"mirror"}, Effect{"pixelate", {{"numPixels", 40}}}, 41, red},
    };
    for (const auto& object : halves()) {
        object->isVisible = true;
        for (const auto& [effect, mode, x, expected] : cases) {
            object->effect = effect;
            object->modeEffect = mode;
            EXPECT_THAT(at(x, 50), IsColour(expected)) << effect->name << " at " << x;
        }
        // The object goes before the next one is shown, so that it cannot lie beneath it.
        object->remove();
    }
    EXPECT_THAT(diagnostics.missing(), ElementsAre());
}

TEST_F(Effects, TurnWithTheirObjectAndAreFadedAfterwards) {
    for (const auto& object : halves()) {
        object->isVisible = true;
        object->effect = {"mirror"};
        object->rotation = 90;
        object->alpha = 0.5;
        // Mirroring puts blue on the left, and a quarter turn brings the left to the top. Mirrored
        // only after the turn, the top would still be red. Half alpha over black then halves the
        // blue.
        EXPECT_THAT(at(50, 10), IsColour({0, 0, 0.5}));
        object->remove();
    }
}

TEST_F(Effects, MasksShowByBrightnessAndHideWhatIsOutside) {
    writePicture("mask.png", 40, 40, [](int, int y) { return y < 20 ? white : Rgba::grey(0.5); });
    for (const auto& object : halves()) {
        object->isVisible = true;
        // Centred on the object, the mask covers 30 to 70 both ways, white above 50 and half grey
        // below. Pixel 29 is just outside.
        object->mask = {"mask.png"};
        EXPECT_THAT(at(40, 40), IsColour(red));
        EXPECT_THAT(at(60, 60), IsColour({0, 0, 0.5}));
        EXPECT_THAT(at(29, 40), IsColour(black));

        // The mask is now centred on 20, 50. Doubled in width and given a quarter turn, it spans 0
        // to 40 across and 10 to 90 down, with its white half on the right. So x = 10 is at half
        // strength, 30 at full, and 60 outside.
        object->mask = {.path = "mask.png", .position = {-30, 0}, .xScale = 2, .rotation = 90};
        EXPECT_THAT(at(10, 15), IsColour({0.5, 0, 0}));
        EXPECT_THAT(at(30, 85), IsColour(red));
        EXPECT_THAT(at(60, 60), IsColour(black));
        object->remove();
    }
}

TEST_F(Effects, ASnapshotClipsAndFadesAsOnePicture) {
    const auto snapshot = display.newSnapshot({}, {40, 40});
    snapshot->setPosition(middle);
    rect(snapshot, {}, {100, 100}, red);
    const auto top = display.newCircle(snapshot, {}, 45);
    // The white circle of radius 45 reaches past the corners of the snapshot, about 28 away, so
    // red sums to exactly one for each of its 1600 pixels.
    EXPECT_EQ(total(display.screenshot(), &Rgba::r), 40 * 40);

    snapshot->alpha = 0.5;
    top->setFillColour(green);
    // No red shows through the green: the children are put together first and faded as one.
    EXPECT_THAT(at(50, 50), IsColour({0, 0.5, 0}));
    snapshot->rotation = 45;
    // Turned by 45 degrees, the square reaches about 28 from the centre along the axes. Its old
    // corner at 32, 32 is now outside, and 50, 26, formerly outside, is within.
    EXPECT_THAT(at(32, 32), IsColour(black));
    EXPECT_THAT(at(50, 26), IsColour({0, 0.5, 0}));
}

TEST_F(Effects, AreNotWorkedOutAgainWhileSomethingElseMoves) {
    const auto blurred = halves().back();
    blurred->isVisible = true;
    blurred->effect = {"blurGaussian"};
    const auto text = display.newText({}, {.text = "moving", .position = middle});
    // This first draw makes the textures for the blur, so the count is taken after it.
    display.draw();
    const auto made = display.statistics().texturesMade;
    for (int frame = 0; frame < 10; ++frame) {
        text->x += 1.3;
        EXPECT_TRUE(display.draw());
    }
    EXPECT_EQ(display.statistics().texturesMade, made);
}

TEST_F(Effects, OnlyATimeDrivenKernelRedrawsByItself) {
    const auto shape = rect({}, middle, {100, 100}, white);
    for (const bool isTimeDriven : {false, true}) {
        display.defineKernel({.name = "clock",
                              .source = "vec4 kernel(vec2 uv) { return vec4(time, 0, 0, 1); }",
                              .isTimeDriven = isTimeDriven});
        // Set again in each round, after the kernel of that name has been replaced.
        shape->effect = {"clock"};
        display.draw();
        tick(15);
        EXPECT_EQ(display.draw(), isTimeDriven);
    }
    // Two rounds of 15 ticks make 30, or half a second, which the kernel shows as red.
    EXPECT_THAT(at(50, 50), IsColour({0.5, 0, 0}));
}

TEST_F(Effects, ThatCannotBeUsedAreReportedAndPassedOver) {
    display.defineKernel({.name = "broken", .source = "not a shader"});
    const auto shape = rect({}, middle, {100, 100}, red);
    // The three ways to fail are a source that does not compile, a name that was never defined and
    // a mask without a file. Each is reported, and the shape is drawn as if none were set.
    shape->effect = {"broken"};
    shape->modeEffect = {"unknown"};
    shape->mask = {"absent.png"};
    EXPECT_THAT(at(50, 50), IsColour(red));
    EXPECT_THAT(diagnostics.missing(),
                ElementsAre("effect broken", "effect unknown", "picture absent.png"));
}

} // namespace
} // namespace engine
