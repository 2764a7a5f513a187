/*
 * Turns a photo into a flyer on the stage. The frame, picture layers and time stamp are gathered
 * in a group of their own, which becomes the flyer's source; the card is added once the flyer
 * exists. Whether or not a flyer could be made, the album is then closed and the event sent.
 */
#include "zarn/photoAlbum/pop_out.h"

#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyer.h"
#include "zarn/flyers/flyers.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/random/random.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/photoAlbum/print.h"

#include <fmt/core.h>

namespace adventure {
namespace {

/// Of the screen's width and height.
constexpr double screenShare = 0.5;
constexpr double consoleScale = 0.75;
/// Of the photo's height.
constexpr double stampSize = 0.05;
/// How far from the centre it may land, so that two copies do not hide each other exactly.
constexpr int scatter = 10;

} // namespace

void popOutPhoto(const PhotoID& id) {
    const engine::Screen& screen = display().screen();
    // Takes the screen's proportions: 1920 by 1080 gives a photo of 960 by 540.
    const Size size{screen.contentWidth() * screenShare, screen.contentHeight() * screenShare};
    const auto content = display().newGroup();
    print::newFrame(content, size);
    for (const auto& file : print::layersOf(id)) print::newLayer(content, file, size);
    print::newStamp(content, size, print::timeOf(id),
                    {{0, 1}, size.height * stampSize, size.width});

    // Called after this function has returned, so it holds its own copy of the id.
    const auto onButton = [id](FlyerButton button) {
        if (button == FlyerButton::Delete) zarn->camera().deletePhoto(id);
    };
    Flyer* flyer =
        zarn->flyers().createFlyer({.source = content,
                                    .name = fmt::format("{}-{}", id, platform().clock().unixTime()),
                                    .noRelock = true,
                                    .resizable = true,
                                    .freeRoaming = true,
                                    .onButton = onButton});
    if (flyer) {
        // Added after the flyer's content, so it has to be sent to the back or it would cover the
        // photo.
        print::newCard(flyer->getVisual(), size)->toBack();
        if (Pondrel::device().isConsole()) flyer->scale(consoleScale);
        // Drawn once for each axis, so the copy shifts independently across and down.
        const auto offset = [] {
            return static_cast<double>(Pondrel::random().inRange(-scatter, scatter));
        };
        flyer->getVisual()->setPosition(screen.centre() + Point{offset(), offset()});
    } else {
        // No flyer took the group, so it is removed here; otherwise it would stay on the display.
        content->remove();
    }
    zarn->photoAlbum().close();
    zarn->dispatch({.kind = ZarnEvent::Kind::PhotoPoppedOut, .id = id});
}

} // namespace adventure
