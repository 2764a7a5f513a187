/*
 * Opens the photo album on different devices and checks its grid, scrolling, memory use and
 * buttons. PhotoGame takes the photos and opens the album, and its helpers find buttons by name,
 * so a photo's place in the grid is read from the edit button that carries its id. Ids run from
 * the newest photo to the oldest. Positions are compared before and after a gesture, with waits
 * that let scrolling and popups settle.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "tests/zarn/photos/photo_game.h"
#include "zarn/flyers/flyers.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/notifications/notification.h"
#include "zarn/notifications/notifications.h"
#include "zarn/photoAlbum/print.h"

#include <gmock/gmock.h>

namespace {

using namespace adventure;
using Pondrel::settings;
using test::PhotoGame;
using test::placeOf;
using test::targetAt;
using test::targetOf;

// Stands for the place of the whole photo, as the button moves with its tile.
Point editButtonOf(const PhotoID& id) {
    return placeOf("editButton-" + id);
}

TEST(PhotoAlbum, OpensOnlyWithPhotosAndShowsTheNewestFirst) {
    PhotoGame game;
    game.play("key p\nwait 50");
    // With no photos yet, the key leaves the album closed.
    EXPECT_FALSE(game.album().isOpen());

    const auto ids = game.openAlbumOf(3);
    const Point first = editButtonOf(ids[0]);
    EXPECT_EQ(editButtonOf(ids[1]).y, first.y);
    EXPECT_GT(editButtonOf(ids[1]).x, first.x);
    // The grid has two columns: photos 0 and 1 share a row, and photo 2 starts the next one below
    // photo 0.
    EXPECT_EQ(editButtonOf(ids[2]).x, first.x);
    EXPECT_GT(editButtonOf(ids[2]).y, first.y);

    game.play("key c\nwait 50");
    EXPECT_TRUE(game.album().isOpen()) << "it comes back after a photo";
    // The new photo takes the first place and pushes the others along.
    EXPECT_EQ(editButtonOf(game.camera().photos().getPhotoIDs().front()), first);
    game.play("key p");
    EXPECT_FALSE(game.album().isOpen());
}

TEST(PhotoAlbum, ScrollsByDragWheelAndStickWithinItsEnds) {
    // "down" and "up" say which way the view travels through the grid, so a drag upwards is a
    // "down".
    struct Case {
        std::string profile, down, up;
    };
    const std::string dragUp = "press 640 650\nmove 640 300\nmove 640 50\nrelease\n";
    const std::string dragDown = "press 640 50\nmove 640 300\nmove 640 650\nrelease\n";
    for (const auto& [profile, down, up] :
         {Case{"phone", dragUp, dragDown}, Case{"desktop", dragUp, dragDown},
          Case{"desktop", "wheel -30", "wheel 30"},
          Case{"console", "stick right 0 1\nwait 2000\nstick right 0 0",
               "stick right 0 -1\nwait 2000\nstick right 0 0"}}) {
        SCOPED_TRACE(std::string(profile).append(": ").append(down));
        PhotoGame game({.profile = profile});
        const auto ids = game.openAlbumOf(8);
        const Point top = editButtonOf(ids.front());
        game.play(down + "\nwait 2000");
        // At the far end the last button rests about 85% of the way down: at 306 for a content
        // height of 360, give or take 15.
        EXPECT_NEAR(editButtonOf(ids.back()).y, 0.85 * display().screen().contentHeight(), 15);
        game.play(up + "\nwait 2000");
        // An exact match: coming back must leave no drift.
        EXPECT_EQ(editButtonOf(ids.front()), top);
    }
}

TEST(PhotoAlbum, ADragThatEndsOnAButtonDoesNotPressIt) {
    PhotoGame game;
    const auto ids = game.openAlbumOf(1);
    const Point button = editButtonOf(ids[0]);
    // Starts away from the button and is released on it, which must not count as a click.
    game.play("press 640 330\nmove " + targetAt(button) + "\nrelease\nwait 500");
    EXPECT_FALSE(game.album().hasCanvas());
    // Because the grid has not moved, the release did land on the button.
    EXPECT_EQ(editButtonOf(ids[0]), button) << "a grid that fits stays where it is";
}

TEST(PhotoAlbum, AControllerReachesTheLastRow) {
    PhotoGame game({.profile = "console"});
    const auto ids = game.openAlbumOf(12);
    Pondrel::cursor().setPosition(editButtonOf(ids[0]));
    // Twelve photos in two columns make six rows, so five steps down from photo 0 pass 2, 4, 6 and
    // 8 and arrive at 10.
    for (int row = 1; row < 6; ++row) game.play("pad down");
    EXPECT_EQ(Pondrel::cursor().getPosition(), editButtonOf(ids[10]));
    game.play("pad buttonA\nwait 300");
    // The press works only if the grid has scrolled the last row to where the cursor is.
    EXPECT_TRUE(game.album().hasCanvas());
}

TEST(PhotoAlbum, HoldsOnlyThePhotosOnTheScreen) {
    PhotoGame game;
    settings().set("cameraPhotoQuality", 2);
    const auto heldBytes = [&] {
        // Draws first, so that the figure belongs to the current view.
        game.engine().draw();
        return display().statistics().pictureBytes;
    };
    const auto before = heldBytes();
    game.openAlbumOf(20);
    // Measured against the level before the album opened, which leaves out pictures held by the
    // rest of the game.
    const auto atTheTop = heldBytes() - before;
    for (int step = 0; step < 20; ++step) {
        game.play("wheel -2");
        // If photos that scrolled away were kept, the total would climb over the 20 steps; the
        // margin of 1.4 leaves room for rows that are partly in view.
        EXPECT_LT(heldBytes() - before, atTheTop * 1.4);
    }
    game.play("key p");
    // Closing has to release most of the pictures, not just stop loading more.
    EXPECT_LT(heldBytes() - before, atTheTop / 3);
}

TEST(PhotoAlbum, TheAlbumAndTheCanvasOpenBelowACard) {
    // Puts one card in the configuration, which appears as the album opens.
    PhotoGame game({.resources = {{"game/config/notifications.cfg", R"({"notifications": [
        {"id": "pen", "text": "Pen", "showOnPhotoAlbumOpen": true}]})"}}});
    const auto ids = game.openAlbumOf(4);
    const double cardBottom = zarn->notifications().get("pen")->getVisual()->contentBounds().yMax;
    const auto topOfText = [](const std::string& words) {
        for (const auto& text : display().visibleTexts()) {
            if (text->text() == words) return text->contentBounds().yMin;
        }
        throw test::DriverError("no text says " + words);
    };
    EXPECT_GT(topOfText(print::timeOf(ids[0])), cardBottom) << "the first row's stamp";

    game.play("click " + targetOf("editButton-" + ids[0]) + "\nwait 600");
    // The buttons looked up next belong to the canvas, so there is no point in going on without
    // it.
    ASSERT_TRUE(game.album().hasCanvas());
    for (const char* button : {"closeButton", "clearButton"}) {
        // Half of a button, and a little more.
        EXPECT_GT(placeOf(button).y - 20, cardBottom) << button;
    }
}

TEST(PhotoAlbum, DeletesAfterAskingAndClosesWithTheLastPhoto) {
    PhotoGame game;
    const auto ids = game.openAlbumOf(2);
    // Presses the photo's bin, waits for the question and answers it by clicking the given word.
    const auto answer = [&](const PhotoID& id, const std::string& word) {
        game.play("click " + targetOf("deleteButton-" + id) + "\nwait 500\nclick text:" + word +
                  "\nwait 500");
    };
    answer(ids[0], "No");
    EXPECT_EQ(game.camera().count(), 2);
    answer(ids[0], "Yes");
    // The deleted photo's file has gone from the slot's folder too, not just its tile.
    EXPECT_THAT(game.engine().files().list({"photos/slot1", engine::Root::Documents}),
                testing::ElementsAre(ids[1] + ".png"));
    answer(ids[1], "Yes");
    EXPECT_FALSE(game.album().isOpen());
}

TEST(PhotoAlbum, ClosingAPoppedOutPhotoKeepsItAndItsBinDeletesIt) {
    for (const std::string button : {"close", "delete"}) {
        PhotoGame game;
        game.openAlbumOf(1);
        game.play("click " + targetOf("popoutButton") + "\nwait 50");
        EXPECT_FALSE(game.album().isOpen());
        game.play("click " + targetOf("flyer-" + button) + "\nwait 50");
        // Both buttons take the flyer off the screen; the photo count below tells them apart.
        EXPECT_EQ(zarn->flyers().countFlyers(), 0);
        EXPECT_EQ(game.camera().count(), button == "close" ? 1 : 0);
    }
}

} // namespace
