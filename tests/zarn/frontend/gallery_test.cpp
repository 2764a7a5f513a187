/*
 * Walks through the menu's screens and popups in several window sizes, with the dyslexic font and
 * with the console profile, and checks how their texts are laid out. For each look a fresh game is
 * started on its own documents folder. Each page is brought up, given time to settle, and handed
 * to expectTidy, which judges the texts of the top layer only. Pictures are taken as well when a
 * folder is named in the environment.
 */
#include "engine/display/display.h"
#include "tests/driver/test_game.h"
#include "tests/support/folders.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace adventure::menu {
namespace {

struct Look {
    engine::Size size;
    bool isDyslexic = false;
    std::string profile = "desktop";
};

struct Showing {
    std::string name;
    PopupArguments arguments{};
};

const Look looks[]{{{1280, 720}},
                   {{1024, 768}},
                   {{2340, 1080}},
                   {{1280, 720}, true},
                   {{1024, 768}, true},
                   {{2340, 1080}, true},
                   {{1280, 720}, false, "console"}};

const std::vector<Showing> popups{
    {"exitGame"},
    {"resetGame"},
    {"resetSettings"},
    {"enableFullscreen"},
    {"deletePhoto"},
    {"hitPhotoLimit"},
    {"enableTutorial"},
    {"selectLoopLength"},
    {"gameExported", {.id = "K7Q2XZ81QD"}},
    {"importGame"},
    {"newLocation", {.location = "area0"}},
    {"notice",
     {.title = "|Export Failed|",
      .caption = "|The game could not be exported. Please check your connection and try again.|"}}};

/// No text of the screen or popup on top runs off the side of the screen, and no two of them cross.
/// Lists scroll past the top and bottom edges, so those are not held against a text.
void expectTidy(const std::string& what) {
    const auto layer = zarn->frontend().topLayer();
    ASSERT_TRUE(layer) << what;
    const Bounds screen = display().screen().bounds();
    std::vector<Bounds> taken;
    for (const auto& text : display().visibleTexts()) {
        // Climbs from the text to the layer on top. Running out of parents means that the text
        // belongs to something underneath, which is not judged.
        auto object = Handle<engine::DisplayObject>(text);
        while (object && object != layer) object = object->parent();
        Bounds box = text->contentBounds();
        if (!object || text->text().empty() || box.yMax < screen.yMin || box.yMin > screen.yMax)
            continue;
        EXPECT_TRUE(box.xMin >= screen.xMin && box.xMax <= screen.xMax)
            << what << ": \"" << text->text() << "\" runs off the screen";
        // A line's box has room above and below its letters.
        const double leading = box.height() / 4;
        box.yMin += leading;
        box.yMax -= leading;
        for (const Bounds& other : taken) {
            const bool crosses = box.xMin < other.xMax && other.xMin < box.xMax &&
                                 box.yMin < other.yMax && other.yMin < box.yMax;
            EXPECT_FALSE(crosses) << what << ": \"" << text->text() << "\" lies over another text";
        }
        // Added after the comparison, so a text is not held against itself and a pair is looked at
        // once.
        taken.push_back(box);
    }
}

/// Every screen and popup as players will see them. With KELVANE_SHOTS naming a folder, each is
/// also saved there to be looked at.
TEST(GalleryTest, EveryScreenAndPopupKeepsItsTextsOnTheScreenAndApart) {
    const char* shots = std::getenv("KELVANE_SHOTS");
    for (const Look& look : looks) {
        // Declared before the game so that it outlives it. The font has to be in the settings file
        // before the game starts and reads it.
        test::ScratchFolder documents;
        if (look.isDyslexic) {
            documents.write("settings.ini", "accessibilityOpenDyslexicFontEnabled:true,");
        }
        test::TestGame game(
            {.size = look.size, .profile = look.profile, .documents = documents.path()});
        const std::string name = fmt::format("{}x{}{}-{}", look.size.width, look.size.height,
                                             look.isDyslexic ? "-dyslexic" : "", look.profile);
        const auto check = [&](const std::string& what) {
            game.play("wait 800");
            expectTidy(fmt::format("{} {}", name, what));
            if (shots) game.play(fmt::format("shot {}/{}-{}.png", shots, name, what));
        };

        // The game may start with a popup of its own, which would be the top layer in place of the
        // screens.
        zarn->frontend().hidePopup();
        for (const char* screen : {"mainMenu", "loadGame", "credits", "controls", "settings"}) {
            zarn->frontend().showScreen(screen);
            check(screen);
        }
        // Relies on "settings" being the last screen in the list above, as the button is on that
        // page.
        game.play("click text:\"Show Advanced\"");
        // The page is checked before the wheel turns, so the first round sees the top of the list.
        for (int page = 1; page <= 8; ++page) {
            check(fmt::format("settings-{}", page));
            game.play("wheel -5");
        }
        for (const Showing& popup : popups) {
            // Puts the same screen behind each popup, whatever the one before left there.
            zarn->frontend().showScreen("mainMenu");
            zarn->frontend().showPopup(popup.name, {}, popup.arguments);
            game.play("wait 200");
            check("popup-" + popup.name);
            zarn->frontend().hidePopup();
        }
    }
}

} // namespace
} // namespace adventure::menu
