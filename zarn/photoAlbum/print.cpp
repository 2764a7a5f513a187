/*
 * Makes the pieces that album thumbnails and popped-out copies share: card, frame, picture layers
 * and stamps. Each maker takes the photo's size and adds its object to the parent it is given, so
 * the order of the calls sets what lies on top. layersOf() lists the files and newLayer() shows
 * one of them, while timeOf() supplies text for newStamp().
 */
#include "zarn/photoAlbum/print.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/libs/fonts/fonts.h"
#include "zarn/libs/settings/settings.h"

namespace adventure::print {
namespace {

constexpr const char* cardPicture = "zarn/assets/images/photoAlbum/photo-back.png";
constexpr Rgba frameColour = Rgba::grey(0.5, 0.5);
constexpr Rgba snapshotStampColour{1, 0, 0};
/// Keeps a stamp legible over a pale photo.
constexpr Rgba stampBacking = Rgba::grey(0, 0.5);
// Added to the text's size as a whole, so half of it falls on each side.
constexpr Size stampPadding{4, 1};
constexpr double stampMargin = 2;

} // namespace

// A photo of 400 by 300 gets a card of 440 by 360, which leaves a border of 20 at the sides and 30
// above and below.
Handle<engine::Shape> newCard(const Handle<engine::Group>& parent, Size photoSize) {
    const auto card = display().newImageRect(
        parent, cardPicture, {photoSize.width * cardScale.x, photoSize.height * cardScale.y});
    zarn->applyModeFilter(card);
    return card;
}

Handle<engine::Shape> newFrame(const Handle<engine::Group>& parent, Size photoSize) {
    const auto frame = display().newRect(parent, {}, photoSize);
    frame->strokeWidth = 1;
    frame->strokeColour = frameColour;
    return frame;
}

std::vector<engine::FilePath> layersOf(const PhotoID& id) {
    const PhotoStore& photos = zarn->camera().photos();
    std::vector layers{photos.getPhotoPath(id)};
    // Only the first drawing is shown, so this relies on the store listing the newest first.
    if (const auto notes = photos.getNotePaths(id); !notes.empty()) layers.push_back(notes.front());
    return layers;
}

Handle<engine::Shape> newLayer(const Handle<engine::Group>& parent, const engine::FilePath& file,
                               Size size) {
    // A photo or drawing may have been deleted since its path was listed.
    if (!Pondrel::files().exists(file)) return {};
    const auto layer = display().newImageRect(parent, file, size);
    zarn->applyModeFilter(layer);
    return layer;
}

Handle<engine::Group> newStamp(const Handle<engine::Group>& parent, Size photoSize,
                               const std::string& text, const StampOptions& options) {
    const bool isRed = Pondrel::settings().isOn("graphicsUseSnapshots");
    const auto stamp = display().newGroup(parent);
    const auto label = display().newText(
        stamp, {.text = text,
                .font = Pondrel::fonts().get("photoTime"),
                .fontSize = options.fontSize,
                .colour = isRed ? snapshotStampColour : zarn->modeColour(engine::white)});
    // What is left for the text after the padding and a margin on both sides: a maxWidth of 279
    // gives 271. Text 300 wide at size 15 is then set at 15 * 271 / 300 = 13.55. When no room is
    // left, the size stays as asked.
    const double room = options.maxWidth - stampPadding.width - 2 * stampMargin;
    if (room > 0 && label->width() > room)
        label->setFontSize(options.fontSize * room / label->width());
    zarn->applyModeFilter(label);

    // Measured only now, as the text may have shrunk. The backing is made to fit it and, being
    // newer than the label, must go to the back to keep the text visible.
    const Size size{label->width() + stampPadding.width, label->height() + stampPadding.height};
    const auto backing = display().newRoundedRect(stamp, {}, size, stampMargin / 2);
    backing->setFillColour(stampBacking);
    backing->toBack();
    // Maps corner 0 or 1 to half the free space on either side of the photo's centre. With a photo
    // 400 wide and a stamp of 120, x is -138 or 138, so the stamp ends at 198, a margin of 2
    // inside the edge.
    stamp->setPosition(
        {(options.corner.x - 0.5) * (photoSize.width - size.width - 2 * stampMargin),
         (options.corner.y - 0.5) * (photoSize.height - size.height - 2 * stampMargin)});
    return stamp;
}

std::string timeOf(const PhotoID& id) {
    return platform().clock().format("%X %d/%m/%y", timeOfPhoto(id));
}

} // namespace adventure::print
