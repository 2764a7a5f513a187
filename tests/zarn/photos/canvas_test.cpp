/*
 * Draws on a photo and checks what is saved, where, and how it is shown again. CanvasGame takes
 * one photo, opens it on the canvas and sets a red pen, so that tests can begin with a stroke.
 * Leaving the canvas is what writes the drawing, as a picture file separate from the photo. The
 * tests therefore close it, or leave in some other way, before reading the ink back.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "tests/zarn/photos/photo_game.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/settings/settings.h"

#include <gmock/gmock.h>

namespace {

using namespace adventure;
using Pondrel::settings;
using test::targetOf;

constexpr Rgba red{1, 0, 0};

/// One photo, open on the canvas, and a red pen.
class CanvasGame : public test::PhotoGame {
public:
    explicit CanvasGame(const std::string& profile = "desktop")
        : PhotoGame({.profile = profile}), id(openAlbumOf(1).front()) {
        settings().set("photoAlbumPenColor", "#ff0000");
        edit();
    }

    void edit() { press("editButton"); }
    void press(const std::string& button) { play("click " + targetOf(button) + "\nwait 400"); }
    // Passes through 640 360, the spot that inkInTheMiddle() samples.
    void strokeAcrossTheMiddle() { play("press 400 360\nmove 900 360\nrelease"); }
    // With no drawing saved, at(0) throws, so a missing file cannot pass for an empty one.
    engine::Bitmap ink() { return pictureIn(camera().photos().getNotePaths(id).at(0)); }
    Rgba inkInTheMiddle() {
        const auto picture = ink();
        return picture.pixel(picture.width / 2, picture.height / 2);
    }

    const PhotoID id;
};

TEST(PhotoCanvas, SavesAStrokeAndShowsItOnTheThumbnailAfterARestart) {
    for (const std::string profile : {"desktop", "phone", "console"}) {
        SCOPED_TRACE(profile);
        CanvasGame game(profile);
        EXPECT_FALSE(game.album().isOpen());
        EXPECT_FALSE(zarn->hud().isVisible());
        game.strokeAcrossTheMiddle();
        game.press("closeButton");
        EXPECT_FALSE(game.album().hasCanvas());
        EXPECT_TRUE(game.album().isOpen());
        EXPECT_TRUE(zarn->hud().isVisible());

        // The restart drops what was in memory, so the ink seen from here on was read from its
        // file.
        game.play("restart\ngoto studio\npad rightShoulderButton1\nwait 50");
        EXPECT_EQ(game.inkInTheMiddle(), red);
        // The thumbnail is reduced, so this looks for a clear amount of red and not the exact
        // colour of the pen.
        EXPECT_GT(display().screenshot().pixel(600, 360).r, 0.3);
    }
}

TEST(PhotoCanvas, SavesTheInkAloneHoweverOftenAndInAnyColourMode) {
    CanvasGame game;
    game.strokeAcrossTheMiddle();
    game.press("closeButton");
    const auto first = game.ink();
    // A point off the stroke is transparent: the photo itself is not in the file.
    EXPECT_EQ(first.pixel(200, 200).a, 0);

    settings().set("graphicsGrayscaleModeEnabled", true);
    game.edit();
    game.press("closeButton");
    // Opened and closed without drawing, the ink must come back unchanged, with neither the gray
    // mode nor repeated saving altering it.
    EXPECT_TRUE(game.ink() == first);

    game.edit();
    game.press("clearButton");
    // Clearing removes the file instead of keeping a blank picture.
    EXPECT_THAT(game.engine().files().list({"notes/slot1", engine::Root::Documents}),
                testing::IsEmpty());
    game.play("click 640 360");
    game.press("closeButton");
    EXPECT_EQ(game.inkInTheMiddle(), red) << "a click is a dot, in the pen's own colour";
    // Fifty pixels from the dot there is no ink, so the cleared stroke has not come back.
    EXPECT_EQ(game.ink().pixel(first.width / 2 + 50, first.height / 2).a, 0);
}

TEST(PhotoCanvas, KeepsTheDrawingInItsOwnSlotHoweverThePlayerLeaves) {
    // Four ways to leave without the close button: a click beside the photo, the escape key, a
    // restart and a change of slot.
    const std::vector<std::function<void(CanvasGame&)>> waysOut{
        [](CanvasGame& game) { game.play("click 5 360\nwait 400"); },
        [](CanvasGame& game) { game.play("key escape\nwait 400"); },
        [](CanvasGame& game) { game.restart(); }, [](CanvasGame&) { zarn->load(2); }};
    for (const auto& leave : waysOut) {
        CanvasGame game;
        game.strokeAcrossTheMiddle();
        leave(game);
        EXPECT_FALSE(game.album().hasCanvas());
        // Matters most for the change of slot: the drawing has to be saved before slot 2 takes
        // over, or it would end up there.
        EXPECT_THAT(game.engine().files().list({"notes/slot2", engine::Root::Documents}),
                    testing::IsEmpty());
        zarn->load(1);
        EXPECT_EQ(game.inkInTheMiddle(), red);
    }
}

TEST(PhotoCanvas, OpensOnADoubleTapEvenWhenTheFileHasGone) {
    test::PhotoGame game;
    const PhotoID id = game.openAlbumOf(1).front();
    // Removed while the album is open, so the canvas finds no file to load.
    game.engine().files().remove(game.camera().photos().getPhotoPath(id));
    game.play("click 640 340");
    // A single click on the photo is not enough to open it.
    EXPECT_FALSE(game.album().hasCanvas());
    game.play("double 640 340\nwait 400");
    EXPECT_TRUE(game.album().hasCanvas());
    // White stands in for the picture that could not be loaded.
    EXPECT_EQ(display().screenshot().pixel(400, 400), engine::white);
}

} // namespace
