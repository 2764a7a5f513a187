#pragma once

#include "engine/display/texture.h"
#include "tests/driver/targets.h"
#include "tests/driver/test_game.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/photoAlbum/photo_album.h"

namespace test {

/// A game in a plain blue room, with the camera in hand.
class PhotoGame : public TestGame {
public:
    explicit PhotoGame(GameOptions options = {});

    static adventure::Camera& camera() { return adventure::zarn->camera(); }
    static adventure::PhotoAlbum& album() { return adventure::zarn->photoAlbum(); }

    /// Takes a photo with no flash and no flight.
    adventure::PhotoID snap();
    /// Takes so many, and opens the album on them. The newest comes first.
    std::vector<adventure::PhotoID> openAlbumOf(int count);
    engine::Bitmap pictureIn(const engine::FilePath& file);
    /// How many events of the kind have been sent.
    int heard(adventure::ZarnEvent::Kind kind) const;

    std::vector<adventure::ZarnEvent> events;

private:
    engine::Owner _owner;
};

} // namespace test
