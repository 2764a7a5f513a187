/*
 * Checks how a machine is classified from its profile, and how the clipboard and the fonts adapt
 * to the machine they run on. The classification tests build a device straight from a profile; the
 * others start the test services and restart them under another profile, reaching each service
 * afresh afterwards.
 */
#include "zarn/libs/device/device.h"

#include "tests/support/test_services.h"
#include "zarn/libs/clipboard/clipboard.h"
#include "zarn/libs/fonts/fonts.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

// Lists the kinds that hold, in the table's order and each with a space after it, so one
// comparison covers them all. A machine of no kind gives an empty text.
std::string kindsOf(const engine::DeviceProfile& profile) {
    const Device device(profile);
    const std::pair<bool, const char*> kinds[] = {{device.isDesktop(), "desktop "},
                                                  {device.isMobile(), "mobile "},
                                                  {device.isTV(), "tv "},
                                                  {device.isConsole(), "console "},
                                                  {device.isWeb(), "web "},
                                                  {device.isKindle(), "kindle "},
                                                  {device.architectureIsOSX(), "mac "}};
    std::string words;
    for (const auto& [holds, word] : kinds) words += holds ? word : "";
    return words;
}

TEST(DeviceTest, TellsKindsOfMachineApart) {
    const std::vector<std::string> leanback{"android.intent.category.LEANBACK_LAUNCHER"};
    // The platform is matched as Android in either spelling, but Win32 counts as no kind, and a
    // Kindle model there does not make a Kindle. The leanback category makes a television, except
    // in the simulator.
    const std::pair<engine::DeviceProfile, const char*> cases[] = {
        {{.platform = "linux", .architecture = "x86_64", .model = ""}, "desktop "},
        {{.platform = "macos", .architecture = "x86_64", .model = ""}, "desktop mac "},
        {{.platform = "Win32", .model = "Kindle"}, ""},
        {{.platform = "Android", .model = "KFOT"}, "mobile kindle "},
        {{.platform = "android", .model = "", .launchCategories = leanback}, "mobile tv "},
        {{.platform = "android",
          .environment = "simulator",
          .model = "",
          .launchCategories = leanback},
         "mobile "},
        {{.platform = "nx64", .model = ""}, "console "},
        {{.platform = "html5", .model = ""}, "web "},
    };
    for (const auto& [profile, kinds] : cases)
        EXPECT_EQ(kindsOf(profile), kinds) << profile.platform;
}

TEST(DeviceTest, ARendererIsDistrustedOnlyByItsExactName) {
    EXPECT_TRUE(Device({.renderer = "Radeon RX560"}).willGPUHaveIssuesWithCaptures());
    // One trailing space is enough for the name not to match.
    EXPECT_FALSE(Device({.renderer = "Radeon RX560 "}).willGPUHaveIssuesWithCaptures());
}

TEST(DeviceTest, ASteamBuildIsKnownByItsLibraryFile) {
    test::TestServices services;
    EXPECT_FALSE(device().isSteam());
    // The file appears while the services run, and the answer changes without a restart, so it is
    // not remembered from the first call.
    services.resources.write("libsteam_api.so", "");
    EXPECT_TRUE(device().isSteam());
    services.restartAs("phone");
    EXPECT_FALSE(device().isSteam());
}

TEST(ClipboardTest, SaysItCopiedOnlyWhenItDid) {
    test::TestServices services;
    // Quotes and shell signs have to come back exactly as they went in.
    EXPECT_TRUE(Clipboard::copy("it's $(here)"));
    EXPECT_EQ(Clipboard::paste(), "it's $(here)");
    services.restartAs("console");
    // Without a clipboard, copying reports failure and pasting gives nothing, which differs from
    // an empty text.
    EXPECT_FALSE(Clipboard::copy("text"));
    EXPECT_EQ(Clipboard::paste(), std::nullopt);
}

TEST(FontsTest, TheConsoleTakesItsOwnVariantOfAFont) {
    test::TestServices services;
    for (const auto& [name, font] : {std::pair{"desktop", "a.ttf"}, {"console", "b.ttf"}}) {
        services.restartAs(name);
        fonts().registerFont("title", "a.ttf");
        // The -switch suffix marks the console's variant: there, asking for title gives b.ttf,
        // while the desktop gets a.ttf.
        fonts().registerFont("title-switch", "b.ttf");
        EXPECT_EQ(fonts().get("title"), font);
        // A name that was never registered is handed back as it is.
        EXPECT_EQ(fonts().get("unknown"), "unknown");
    }
    fonts().registerNativeFonts();
    EXPECT_THAT(fonts().list(), ::testing::Contains(fonts().get("systemFontBold")));
}

} // namespace
} // namespace Pondrel
