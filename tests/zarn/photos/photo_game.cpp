/*
 * Plays each test on the studio stage with the camera already given, and keeps a list of the
 * events sent after that, so that tests can take photos, open the album, decode picture files and
 * count events by kind.
 */
#include "tests/zarn/photos/photo_game.h"

#include "engine/base/json.h"
#include "engine/files/files.h"
#include "engine/render/image_codec.h"
#include "zarn/libs/settings/settings.h"

#include <algorithm>

namespace test {

using namespace adventure;

namespace {

GameOptions inStudio(GameOptions options) {
    options.fixtures = "tests/zarn/photos/fixtures";
    return options;
}

} // namespace

PhotoGame::PhotoGame(GameOptions options) : TestGame(inStudio(std::move(options))) {
    // Small photos are quicker to take.
    Pondrel::settings().set("cameraPhotoQuality", 0.5);
    play("goto studio\ngive cameraAndPhotoAlbum");
    // Listening starts after the setup commands have been played, so heard() leaves out what they
    // sent. Counts add up over the whole test unless it clears the list.
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { events.push_back(event); });
}

PhotoID PhotoGame::snap() {
    return camera().takePhoto({.hideFlash = true, .hideAnimation = true}).value();
}

std::vector<PhotoID> PhotoGame::openAlbumOf(int count) {
    for (int i = 0; i < count; ++i) snap();
    play("pad rightShoulderButton1\nwait 50");
    return camera().photos().getPhotoIDs();
}

engine::Bitmap PhotoGame::pictureIn(const engine::FilePath& file) {
    return engine::decodeImage(engine().files().read(file).value()).value();
}

int PhotoGame::heard(ZarnEvent::Kind kind) const {
    return static_cast<int>(std::ranges::count(events, kind, &ZarnEvent::kind));
}

} // namespace test
