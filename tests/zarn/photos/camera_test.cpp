/*
 * Takes photos of the studio stage and checks the resulting files, events and records, including
 * the cases where no photo may be taken. Some tests call takePhoto() directly, which gives an
 * empty result on refusal; others press the key or use the helper snap(). The flight of a photo
 * ends some time after its file exists, so events are counted after a wait. Files are inspected
 * through the game's own file roots, with photos kept in a folder for each slot.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "tests/zarn/photos/photo_game.h"
#include "zarn/chapters/chapters.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/settings/settings.h"

#include <gmock/gmock.h>

namespace {

using namespace adventure;
using engine::Root;
using Kind = ZarnEvent::Kind;
using Pondrel::settings;
using test::PhotoGame;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Camera, StoresTheStageAtTheChosenQualityOnAnyScreen) {
    for (const Size screen : {Size{1280, 720}, Size{1024, 768}}) {
        PhotoGame game({.size = screen});
        settings().set("cameraPhotoQuality", 3);
        const PhotoID id = game.snap();

        const auto photo = game.pictureIn({"photos/slot1/" + id + ".png", Root::Documents});
        // The size follows the content area and the quality, not the screen's pixels: a content
        // width of 640 at quality 3 gives 1920.
        EXPECT_EQ(photo.width, 3 * display().screen().contentWidth());
        EXPECT_EQ(photo.height, 3 * display().screen().contentHeight());
        // The stage's blue reaches the very corner, so the picture has no border on either screen
        // shape.
        EXPECT_EQ(photo.pixel(0, 0), (Rgba{0, 0, 1}));
        EXPECT_EQ(game.camera().getPhotoData(id)->stage, "game-stages-studio");
        // A stage is found by its short name as well as by the full name stored with the photo.
        EXPECT_TRUE(game.camera().hasStageBeenPhotographed("studio"));
        EXPECT_TRUE(game.camera().hasStageBeenPhotographed("game-stages-studio", 1));
        EXPECT_FALSE(game.camera().hasStageBeenPhotographed("studio", 2));
    }
}

TEST(Camera, BakesItsFilterIn) {
    PhotoGame game(
        {.resources = {{"game/config/camera.cfg", R"({"filter": {"name": "grayscale"}})"}}});
    const Rgba colour =
        game.pictureIn(game.camera().photos().getPhotoPath(game.snap())).pixel(5, 5);
    // The plain stage is pure blue, with red 0 and blue 1, so the two are equal only if the filter
    // went into the file.
    EXPECT_EQ(colour.r, colour.b);
}

TEST(Camera, AShotOnTheHeelsOfAnotherGetsItsOwnFileAndNoneOfTheFlash) {
    PhotoGame game;
    // Dereferenced unchecked, since nothing here should refuse a photo.
    const PhotoID first = *game.camera().takePhoto();
    game.tick();
    const PhotoID second = *game.camera().takePhoto();

    auto& photos = game.camera().photos();
    // One tick apart, the two shots still get different ids, newest first.
    EXPECT_THAT(photos.getPhotoIDs(), ElementsAre(second, first));
    // Identical pictures mean that the first shot's flash, still on screen, was left out of the
    // second.
    EXPECT_TRUE(game.pictureIn(photos.getPhotoPath(first)) ==
                game.pictureIn(photos.getPhotoPath(second)));
    // The files are already there, but the event waits for the flight; after two shots so close
    // together it comes once.
    EXPECT_EQ(game.heard(Kind::PhotoTaken), 0);
    game.wait(2s);
    EXPECT_EQ(game.heard(Kind::PhotoTaken), 1);
}

TEST(Camera, MarksTheFirstPhotoWithOrWithoutItsFlight) {
    for (const bool isAnimated : {true, false}) {
        PhotoGame game;
        settings().set("cameraAnimationsEnabled", isAnimated);
        game.play("key c\nwait 2000\nkey c\nwait 2000\nexpect flag camera-firstPhotoTaken true");
        EXPECT_EQ(game.heard(Kind::PhotoTaken), 2);
        // Counts the events marked as the first photo: one of the two, with or without the
        // animation.
        EXPECT_EQ(std::ranges::count(game.events, true, &ZarnEvent::isFirstPhoto), 1);
    }
}

TEST(Camera, RefusesWhenDisabledOnAChapterCardUnderTheMenuAndAtTheLimit) {
    PhotoGame game;
    game.camera().disable();
    EXPECT_FALSE(game.camera().takePhoto());
    // Lifted before the next case, so that each refusal has a single cause.
    game.camera().enable();
    zarn->flags().set(Chapters::showingChapterScreen, true);
    EXPECT_FALSE(game.camera().takePhoto());
    zarn->flags().unset(Chapters::showingChapterScreen);
    game.play("key escape\nkey c\nwait 500\ngoto studio");
    // Counts from the start of the test, so none of the three refusals got as far as announcing a
    // photo.
    EXPECT_EQ(game.heard(Kind::PrePhoto), 0);

    settings().set("photoAlbumMaxPhotos", 1);
    game.snap();
    // With a limit of 1, the first photo fits and the second is refused with a popup.
    EXPECT_FALSE(game.camera().takePhoto());
    EXPECT_EQ(zarn->frontend().getCurrentPopupName(), "hitPhotoLimit");
    EXPECT_EQ(game.camera().count(), 1);
}

TEST(Camera, AFailedWriteIsNoPhoto) {
    PhotoGame game;
    // Fails writes of photos and lets other files through.
    game.engine().files().shouldFail = [](const auto& path, auto) {
        return path.name.starts_with("photos");
    };
    EXPECT_FALSE(game.camera().takePhoto());
    game.wait(2s);
    EXPECT_EQ(game.camera().count(), 0);
    EXPECT_FALSE(game.camera().hasStageBeenPhotographed("studio"));
    EXPECT_EQ(game.heard(Kind::PhotoTaken), 0);
    // The closing event is sent even after a failure; without it, whatever was hidden at PrePhoto
    // would stay hidden.
    EXPECT_EQ(game.heard(Kind::PostPhoto), 1);
}

TEST(Camera, FindsOnlyPhotosInTheSlotsFolderAndTheConsoleOnlyThoseInItsFlags) {
    for (const std::string profile : {"desktop", "console"}) {
        PhotoGame game({.profile = profile});
        const PhotoID id = game.snap();
        // Only "99.png" has the form of a photo: the others have no number, a further ending or,
        // with "7.png/x", a folder in place of a file.
        for (const std::string name :
             {"99.png", "notes.txt", "holiday.png", "12.png.bak", "7.png/x"}) {
            // Written straight to the documents, so the game's flags know nothing of these files.
            game.documents.write("photos/slot1/" + name, "");
        }
        game.restart();
        // The desktop goes by the folder and so picks up "99" as well, while the console keeps to
        // the photo it took itself.
        const auto expected =
            profile == "console" ? std::vector{id} : std::vector<PhotoID>{id, "99"};
        EXPECT_EQ(game.camera().photos().getPhotoIDs(), expected);
    }
}

TEST(Camera, ANewGameDeletesThePhotosOfItsOwnSlot) {
    PhotoGame game;
    const PhotoID kept = game.snap();
    zarn->load(2);
    // Photos are counted by slot, so slot 2 starts with none.
    EXPECT_EQ(game.camera().count(), 0);
    game.play("goto studio");
    game.snap();
    zarn->reset();
    EXPECT_THAT(game.engine().files().list({"photos/slot2", Root::Documents}), IsEmpty());
    // The reset clears the record of the stage along with the files.
    EXPECT_FALSE(game.camera().hasStageBeenPhotographed("studio"));
    zarn->load(1);
    // Slot 1 still has its photo, since the reset touched slot 2 alone.
    EXPECT_THAT(game.camera().photos().getPhotoIDs(), ElementsAre(kept));
}

TEST(Camera, RestoresAPhotoAndItsOwnNotesFromTheTemporaryFiles) {
    PhotoGame game;
    // A note is named after its photo and a number, as in "12~9". The last name also contains
    // "12~11", so a loose search for photo 12 would pick it up wrongly.
    for (const char* name : {"photos/slot1/12.png", "notes/slot1/12~9.png", "notes/slot1/12~10.png",
                             "notes/slot1/112~11.png"}) {
        ASSERT_TRUE(game.engine().files().write({name, Root::Temporary}, ""));
    }
    auto& photos = game.camera().photos();
    photos.restorePhoto("12");
    // There is no such file, so this must add nothing to the list.
    photos.restorePhoto("13");
    photos.restoreNotes("12");
    EXPECT_THAT(photos.getPhotoIDs(), ElementsAre("12"));
    // Sorted by number from the highest, so 10 comes before 9; sorted as text it would be the
    // other way round.
    EXPECT_THAT(photos.getNotePaths("12"),
                ElementsAre(photos.getNotePath("12", 10), photos.getNotePath("12", 9)));
    EXPECT_THAT(photos.getNotePaths("112"), IsEmpty());
}

} // namespace
