/*
 * Checks that colour text is read strictly, that colour modes keep the alpha, and that palette
 * names lead to registered colours.
 */
#include "zarn/libs/colour/colour.h"

#include <gtest/gtest.h>

namespace Pondrel {
namespace {

using engine::Rgba;

TEST(ColourTest, ReadsFiveOrMoreHexadecimalDigitsAndNothingElse) {
    EXPECT_EQ(Colour::hexToRGB("FFa301"), (Rgba{1, 0xa3 / 255.0, 1 / 255.0}));
    EXPECT_EQ(Colour::hexToRGB("#ff000080"), (Rgba{1, 0, 0}));
    // Digits are taken in pairs, and a fifth digit stands alone as blue: c becomes 0x0c.
    EXPECT_EQ(Colour::hexToRGB("#74c3c"), (Rgba{0x74 / 255.0, 0xc3 / 255.0, 0x0c / 255.0}));
    for (const char* text : {"", "#fff", "ffff", "orange", "-1ffff", "ff ff ff", "0xffff"}) {
        EXPECT_EQ(Colour::hexToRGB(text), std::nullopt) << text;
    }
}

TEST(ColourTest, ModesKeepTheAlphaAndStayInRange) {
    // Grey is the plain mean of the three: 1, 0 and 0.5 give 0.5.
    EXPECT_EQ(Colour::rgbToGrayscale({1, 0, 0.5, 0.25}), Rgba::grey(0.5, 0.25));
    const Rgba sepia = Colour::rgbToSepia(engine::white.withAlpha(0.25));
    // The usual sepia weights turn white into 1.351, 1.203 and 0.937, so red and green are cut to
    // 1.
    EXPECT_NEAR(sepia.b, 0.937, 1e-9);
    EXPECT_EQ(sepia, (Rgba{1, 1, sepia.b, 0.25}));
}

TEST(ColourTest, APaletteLeadsToRegisteredColours) {
    Colour colours;
    EXPECT_TRUE(colours.registerColour("red", "ff0000"));
    // A palette has to be created before anything can be added to it.
    EXPECT_FALSE(colours.addToPalette("alarm", "lamp", "red"));
    EXPECT_TRUE(colours.addToPalette(colours.createPalette("alarm"), "lamp", "red"));
    EXPECT_EQ(colours.get("lamp", "alarm"), (Rgba{1, 0, 0}));
    EXPECT_EQ(colours.get("red", "alarm"), std::nullopt);
}

} // namespace
} // namespace Pondrel
