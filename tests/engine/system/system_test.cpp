/*
 * Checks how the content area is fitted to a screen, and the services that reach outside the game:
 * the safe area, opening web addresses and the clipboard. The layout tests call contentLayoutFor
 * directly and need no engine, while the others make a TestEngine each.
 */
#include "engine/system/system.h"

#include "engine/display/display.h"
#include "tests/support/test_engine.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(ContentLayout, GrowsToTheShapeOfTheScreen) {
    // The content is at least 480 by 320 and grows in one direction. 1280 by 720 gives 320 * 1280
    // / 720 = 568.9, rounded up to 569, and 1300 by 600 gives 693.3 and so 694. An upright screen
    // is treated as if lying on its side, and with no usable size the result is 480 by 360.
    const std::pair<std::optional<Size>, Size> cases[] = {
        {Size{1500, 1000}, {480, 320}}, {Size{1280, 720}, {569, 320}},
        {Size{720, 1280}, {569, 320}},  {Size{1024, 768}, {480, 360}},
        {Size{1920, 1200}, {512, 320}}, {Size{1300, 600}, {694, 320}},
        {std::nullopt, {480, 360}},     {Size{}, {480, 360}},
    };
    for (const auto& [pixels, content] : cases) {
        EXPECT_EQ(contentLayoutFor({}, pixels).size, content) << content.width;
    }
}

TEST(ContentLayout, ThePlatformChoosesScalingAndPictures) {
    // The last text lists each picture suffix with the number it starts from, in the order of the
    // layout, so a change of order fails as well.
    const std::tuple<const char*, ScaleMode, const char*> cases[] = {
        {"desktop", ScaleMode::LetterBox, "@2x 1.5 @4x 4 "},
        {"phone", ScaleMode::LetterBox, "@2x 1.5 @4x 4 "},
        {"console", ScaleMode::LetterBox, "@3x 1.5 "},
        {"macos", ScaleMode::ZoomStretch, "@3x 1.5 "},
    };
    for (const auto& [name, scale, suffixes] : cases) {
        const auto layout = contentLayoutFor(DeviceProfile::named(name).value(), {});
        std::ostringstream text;
        for (const auto& [suffix, from] : layout.imageSuffixes)
            text << suffix << ' ' << from << ' ';
        EXPECT_EQ(layout.scale, scale) << name;
        EXPECT_EQ(text.str(), suffixes) << name;
    }
}

TEST(System, APhonesNotchShrinksTheSafeArea) {
    test::TestEngine phone([](Environment& it) { it.device = *DeviceProfile::named("phone"); });
    const Screen& screen = phone.engine().display().screen();
    // The screen lies on its side, so the notch takes a twentieth of the width at the left and
    // nothing at the top.
    EXPECT_NEAR(screen.safeArea().xMin, 0.05 * screen.contentWidth(), 0.5);
    EXPECT_NEAR(screen.safeArea().yMin, 0, 0.5);
}

TEST(System, OpensOnlyWebAddresses) {
    test::TestEngine test;
    System& system = test.engine().system();
    // Refused are other schemes, addresses with no scheme or no host, and spaces, whether in front
    // or inside.
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "example.org", "--help",
          " https://example.org", "https://example.org/a b", "http://"}) {
        EXPECT_FALSE(system.openUrl(url)) << url;
    }
    // Characters that mean something to a shell must go through unchanged. The list of opened
    // addresses also shows that the refused ones were never passed on.
    EXPECT_TRUE(system.openUrl("https://example.org/?a=$(b)&c"));
    EXPECT_THAT(system.openedUrls(), ElementsAre("https://example.org/?a=$(b)&c"));
}

TEST(System, TheClipboardGivesBackWhatItWasGiven) {
    test::TestEngine test;
    // The apostrophe and the degree sign, which is outside ASCII, must both survive the trip.
    EXPECT_TRUE(test.engine().system().setClipboardText("it's 30\u00b0"));
    EXPECT_EQ(test.engine().system().clipboardText(), "it's 30\u00b0");
}

} // namespace
} // namespace engine
