// Photographs every panel of the game at the screen sizes that matter, once in each font, so that a
// person can look them over for anything clipped, blurred or overlapping.
//
//     build/kelvane-panels [FOLDER]
//
// writes FOLDER/WIDTHxHEIGHT[-dyslexic]/NN-what.png, by default in build/panels.

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/driver/targets.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

using namespace adventure;

/// The reading mask of the lobby's handbook, as a loose page.
constexpr const char* flyers = R"({
    "flyers": {
        "handbookPage": {"path": "tests/panels/readingMask.webp"},
        "inventoryItem-handbook": {"path": "tests/panels/readingMask.webp"}
    }
})";

// One run over the panels. The name doubles as the run's folder, so two layouts with equal names
// would write over each other's pictures.
struct Layout {
    engine::Size size;
    bool isDyslexic = false;

    // The format drops any fraction: 1280 by 720 in the dyslexic font gives 1280x720-dyslexic.
    std::string name() const {
        return fmt::format("{:.0f}x{:.0f}{}", size.width, size.height,
                           isDyslexic ? "-dyslexic" : "");
    }
};

// Drives a single game from shot to shot. Each script starts from the state that the one before it
// left, so a step moved or removed changes the shots after it.
class Photographer {
public:
    // The game is built before the body runs, because the font is set through the settings of the
    // running game.
    Photographer(const Layout& layout, std::filesystem::path folder)
        : _game({.size = layout.size, .resources = {{"game/config/flyers.cfg", flyers}}}),
          _folder(std::move(folder)) {
        Pondrel::settings().set("accessibilityOpenDyslexicFontEnabled",
                                engine::Json(layout.isDyslexic));
        std::filesystem::create_directories(_folder);
    }

    void play(const std::string& script) { _game.play(script); }

    // The number counts calls across both shoot methods: the stage is 01, the last album 11, the
    // inventory 12. A new shot in the middle renumbers all that follow it.
    void shoot(const std::string& what) {
        const auto file = _folder / fmt::format("{:02}-{}.png", ++_count, what);
        _game.play("shot " + file.string());
    }

    /// Each panel, with the camera tutorial's cards over those that it reaches.
    void shootAll() {
        play("goto area0\nclick text:\"Yes\"\nsettle\nwait 1000");
        shoot("card-on-stage");
        play("key h\nwait 500");
        shoot("hints-with-card");
        play("click text:\"Door code\"\nwait 300\nclick text:\"Reveal Solution\"\nwait 300");
        shoot("hints-revealed");
        // The h that opened the hints also closes them, so that the map is not photographed over
        // them; m works the same way below.
        play("key h\nwait 300\nkey m\nwait 600");
        shoot("map-with-card");
        play("key m\nwait 600");

        // Each press gets 2.5 seconds to itself before the next one.
        for (int i = 0; i < 5; ++i) play("key c\nwait 2500");
        shoot("after-photos-with-card");
        play("key p\nwait 800");
        shoot("album-with-card");
        play("click " + test::targetOf("editButton") + "\nwait 800");
        shoot("canvas-with-card");
        const auto& screen = display().screen();
        const Point middle = screen.centre();
        // Draws one stroke from the middle of the screen, a sixth of the content width along: 200
        // units for a width of 1200.
        play("press " + test::targetAt(middle) + "\nmove " +
             test::targetAt(middle + Point{screen.contentWidth() / 6, 20}) + "\nrelease\nwait 800");
        shoot("canvas-drawn-with-card");
        play("click " + test::targetOf("closeButton") + "\nwait 800");
        play("click " + test::targetOf("popoutButton") + "\nwait 800");
        shoot("popped-out-with-card");
        // The drag begins at the middle of the screen, so the popped-out picture has to lie under
        // that point to be caught.
        play("press " + test::targetAt(middle) + "\nmove " + test::targetAt(middle + Point{0, 15}) +
             "\nrelease\nwait 800");
        shoot("moved-with-card");
        play("click " + test::targetOf("flyer-delete-") + "\nwait 800\nkey p\nwait 800");
        shoot("album");
        play("key p\nwait 800");
    }

    /// The inventory and its neighbours, in the same room.
    void shootItems() {
        // A copy of a real item, given its own id and the test's page. It has to be registered
        // before the script below can give it.
        Item handbook = *zarn->inventory().getItem("paper");
        handbook.id = "handbook";
        handbook.pages = {"inventoryItem-handbook"};
        handbook.canStillBeUsedAfterExamine = true;
        zarn->inventory().registerItem(handbook);
        play("give lever\ngive scissors\ngive paper\ngive punchCard\ngive magnifyingLens\n"
             "give handbook\nkey i\nwait 600");
        shoot("inventory");
        play("click item:handbook\nwait 600");
        shoot("item-examined");
        closeDocuments();
        // Key i toggles the inventory, so it is pressed only if closing the document has left the
        // inventory shut.
        if (!zarn->inventory().isOpen()) play("key i\nwait 600");
        play("click item:lever\nkey i\nwait 600\nmove prop:door\nwait 800");
        shoot("action-phrase");
        play("key q\nwait 100\nclick prop:door\nwait 600");
        shoot("caption");
        play("wait 5000");
        zarn->flyers().openFlyer("handbookPage");
        play("wait 600");
        shoot("document");
        closeDocuments();
    }

    /// By the panel's own button: a click outside it would go on to the stage.
    void closeDocuments() {
        // The click lands 16 units in from the corner at xMax and yMin: a panel from 100, 50 to
        // 500, 400 is clicked at 484, 66.
        constexpr double buttonInset = 16;
        // If the panel has no bounds, value() throws and main ends the whole run.
        const Bounds panel = zarn->flyers().getBounds().value();
        play("click " + test::targetAt({panel.xMax - buttonInset, panel.yMin + buttonInset}) +
             "\nwait 600");
    }

private:
    test::TestGame _game;
    std::filesystem::path _folder;
    int _count = 0;
};

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/panels";
    const Layout layouts[] = {{{1280, 720}},       {{1024, 768}},       {{2340, 1080}},
                              {{1280, 720}, true}, {{1024, 768}, true}, {{2340, 1080}, true}};
    // The first failure stops the remaining layouts as well; pictures already written stay in
    // their folders.
    try {
        for (const Layout& layout : layouts) {
            std::cerr << layout.name() << "\n";
            // A fresh game for each layout, gone before the next is built, so that no state
            // carries over and the numbers start again at 01.
            Photographer photographer(layout, folder / layout.name());
            photographer.shootAll();
            photographer.shootItems();
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
