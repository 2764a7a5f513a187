#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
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

    settings().set("graphicsGrayscaleModeEnabled", true);
    EXPECT_EQ(modeOf(square), "grayscale");
    settings().set("graphicsSepiaModeEnabled", true);
    EXPECT_EQ(modeOf(square), "sepia");
    settings().set("graphicsRetroModeEnabled", true);
    EXPECT_EQ(modeOf(square), "pixelate");
    EXPECT_EQ(square->effect, engine::Effect{"wobble"});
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
