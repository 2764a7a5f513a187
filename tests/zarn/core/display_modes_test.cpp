/*
 * Checks how the display modes in the settings change a shape and the cursor highlight. The tests
 * switch settings, then call applyModeFilter, which leaves its choice in the shape's modeEffect,
 * apart from the effect that applyShader fills. The same call also recolours the cursor highlight,
 * so one square is enough to test both. Each test builds its TestGame before it touches zarn,
 * display() or settings().
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"

#include <gtest/gtest.h>

namespace adventure {
namespace {

using Pondrel::settings;

std::string modeOf(const Handle<engine::Shape>& object, bool isStage = false) {
    zarn->applyModeFilter(object, isStage);
    return object->modeEffect ? object->modeEffect->name : "none";
}

TEST(DisplayModes, ApplyInOrderOfPrecedenceAndLeaveShadersAlone) {
    test::TestGame game;
    const auto square = display().newRect({}, {}, {10, 10});
    zarn->applyShader(square, {"wobble"});
    EXPECT_EQ(modeOf(square), "none");

    // The modes are switched on one after another and left on, so each answer shows the newcomer
    // beating those before it: with all three on, pixelate wins.
    settings().set("graphicsGrayscaleModeEnabled", true);
    EXPECT_EQ(modeOf(square), "grayscale");
    settings().set("graphicsSepiaModeEnabled", true);
    EXPECT_EQ(modeOf(square), "sepia");
    settings().set("graphicsRetroModeEnabled", true);
    EXPECT_EQ(modeOf(square), "pixelate");
    EXPECT_EQ(square->effect, engine::Effect{"wobble"});
}

TEST(DisplayModes, GiveTheCursorHighlightTheirOwnColours) {
    using Pondrel::Colour;
    test::TestGame game;
    settings().set("cursorHighlightColour", "ff8000");
    const engine::Rgba plain = *Colour::hexToRGB("ff8000");
    const auto square = display().newRect({}, {}, {10, 10});
    struct Case {
        const char* mode;
        engine::Rgba highlight;
    };
    // Retro leaves the highlight as it was, here still plain.
    for (const Case& each : std::initializer_list<Case>{
             {"", plain},
             {"graphicsRetroModeEnabled", plain},
             {"graphicsSepiaModeEnabled", Colour::rgbToSepia(plain)},
             {"graphicsGrayscaleModeEnabled", Colour::rgbToGrayscale(plain)},
             {"", plain}}) {
        SCOPED_TRACE(each.mode);
        // All three switches are written in each round, so the mode of the round before is off
        // again; the empty name matches none of them.
        for (const char* key : {"graphicsSepiaModeEnabled", "graphicsGrayscaleModeEnabled",
                                "graphicsRetroModeEnabled"}) {
            settings().set(key, key == std::string_view(each.mode));
        }
        zarn->applyModeFilter(square);
        EXPECT_EQ(Pondrel::cursor().getHighlightColour(), each.highlight);
    }
    // Were sepia to leave this orange as it is, the sepia round could not tell a recoloured
    // highlight from a plain one.
    EXPECT_NE(Colour::rgbToSepia(plain), plain);
}

TEST(DisplayModes, CanBeKeptToTheStage) {
    test::TestGame game;
    settings().set("graphicsGrayscaleModeEnabled", true);
    settings().set("graphicsExtraModeOnlyAppliedToStage", true);
    const auto square = display().newRect({}, {}, {10, 10});

    EXPECT_EQ(modeOf(square), "none");
    EXPECT_EQ(modeOf(square, /*isStage=*/true), "grayscale");
}

} // namespace
} // namespace adventure
