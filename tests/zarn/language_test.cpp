/*
 * Checks that texts and pictures follow the chosen language, and that fonts resolve with and
 * without the dyslexic setting. Each test starts its own TestGame, with replacement resources
 * where the real configuration would get in the way, and reads results through the display, the
 * font lookups and the platform's list of missing resources.
 */
#include "zarn/language/language.h"

#include "engine/display/display.h"
#include "tests/driver/test_game.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"
#include "zarn/libs/fonts/fonts.h"
#include "zarn/libs/language/language.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"

#include <gmock/gmock.h>

namespace adventure {
namespace {

TEST(Localisation, NewTextsAndPicturesFollowTheLanguage) {
    const Json table{{Pondrel::Language::keyOf("|Door|"), "Tür"}};
    // The pictures are empty because the lookup goes by which files exist; nothing here draws
    // them.
    test::TestGame game({.resources = {{"game/config/language.cfg",
                                        R"({"supported": ["en", "de"], "directory": "tables"})"},
                                       {"tables/de.pondrelLanguage", table.dump()},
                                       {"signs/de_exit.png", ""},
                                       {"signs/de_map@4x.png", ""}}});
    const auto before = display().newText({}, {.text = "|Door|"});
    Pondrel::terminal().submit("setLanguage de");
    // French is not in the supported list, so the command is refused and German stays in force, as
    // the new text below shows.
    Pondrel::terminal().submit("setLanguage fr");
    EXPECT_EQ(Pondrel::terminal().history().back(), "Language not supported: \t fr");

    // A text keeps the language it was made in; the switch reaches texts made afterwards.
    EXPECT_EQ(before->text(), "Door");
    EXPECT_EQ(display().newText({}, {.text = "|Door|"})->text(), "Tür");
    // The language goes in front of the file name, after the directory. A name with @4x is matched
    // against the @4x file but comes back without the suffix, and a picture with no German file
    // keeps its own name.
    EXPECT_EQ(display().localiseImage("signs/exit.png").name, "signs/de_exit.png");
    EXPECT_EQ(display().localiseImage("signs/map@4x.png").name, "signs/de_map.png");
    EXPECT_EQ(display().localiseImage("signs/plain.png").name, "signs/plain.png");
}

TEST(GameFonts, EveryConfiguredFontIsInstalledAndTheDyslexicOneCanReplaceThem) {
    test::TestGame game;
    const Json config = readConfig("fonts");
    for (const auto& [key, file] : config.items()) {
        // The size itself is not needed: asking for it puts the font to use, so that one that
        // cannot be found shows up in missing().
        display().newText({}, {.text = "Kelvane", .font = zarn->fonts().get(key)})->size();
    }
    EXPECT_THAT(platform().diagnostics().missing(),
                ::testing::Each(::testing::Not(::testing::StartsWith("font"))));

    const std::string usual = zarn->fonts().get("vorlix");
    Pondrel::settings().set("accessibilityOpenDyslexicFontEnabled", true);
    EXPECT_THAT(zarn->fonts().get("vorlix"), ::testing::HasSubstr("OpenDyslexic"));
    // Passing true gets the configured font even while the setting is on.
    EXPECT_EQ(zarn->fonts().get("vorlix", true), usual);
}

TEST(GameFonts, TheDyslexicFacesNeedNoConfiguration) {
    test::TestGame game({.resources = {{"game/config/fonts.cfg", "{}"}}});
    Pondrel::settings().set("accessibilityOpenDyslexicFontEnabled", true);
    for (const char* key : {"openDyslexic", "openDyslexic-bold", "vorlix"}) {
        // The string_view makes this compare the characters; two plain pointers would be compared
        // by address.
        const std::string font = key == std::string_view("openDyslexic-bold")
                                     ? Pondrel::fonts().get(key)
                                     : zarn->fonts().get(key);
        EXPECT_THAT(font, ::testing::HasSubstr("OpenDyslexic")) << key;
        display().newText({}, {.text = "Kelvane", .font = font})->size();
    }
    // The menu's own fonts are missing here, as the configuration is empty.
    EXPECT_THAT(platform().diagnostics().missing(),
                ::testing::Each(::testing::Not(::testing::HasSubstr("OpenDyslexic"))));
}

} // namespace
} // namespace adventure
