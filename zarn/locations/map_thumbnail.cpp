/*
 * Builds one row of the map as a group whose parts are placed relative to its centre. The frame
 * exists for every row and gives it its bounds, while the ID, picture, border, mark and caption
 * are made for unlocked ones alone. Whether the ID is there is what tells the rest of the map that
 * a row can be chosen.
 */
#include "zarn/locations/map_thumbnail.h"

#include "engine/display/display.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/ui/panel.h"

namespace adventure {
namespace {

using Pondrel::settings;

constexpr double captionFontSize = 14;
/// In widths of the row: the caption fills most of its right half.
constexpr double captionCentre = 0.25;
constexpr double captionWidth = 0.45;
/// From the row's top right corner to the mark's centre, in sizes of the mark.
constexpr double markInset = 0.7;
/// As much as the pictures of the highlight and of a locked row leave around themselves.
constexpr double pictureMargin = 3;
constexpr Rgba pressedTint = Rgba::grey(0.7);

} // namespace

std::string mapPicture(std::string_view fileName) {
    return "game/images/locations/" + std::string(fileName);
}

MapThumbnail::MapThumbnail(const Handle<engine::Group>& parent, Point centre, const MapStyle& style,
                           const Location& location, bool isUnlocked)
    : _visual(display().newGroup(parent)),
      _frame(display().newRect(_visual, {}, style.thumbnailSize)) {
    _visual->setPosition(centre);
    // The frame serves for hit tests and as the cursor's target, so a locked row needs it as well.
    _frame->setFill({});
    if (isUnlocked) {
        _id = location.id;
        addPicture(location, style);
        // Made after the picture and shown only while the row is highlighted.
        _border = display().newImageRect(_visual, mapPicture("over.png"), style.thumbnailSize);
        addMark(location, style);
    } else if (settings().isOn("locationsDisplayUnknownLocationsEnabled")) {
        // Unless the setting is on, a locked row keeps its place in the list but gets no picture.
        _frame->setFill(engine::ImagePaint{mapPicture("unknown.png")});
    }
    setHighlighted(false);
    ui::applyModeFilterWithin(_visual);
    // Last, as a filter would make it hard to read.
    if (isUnlocked) addCaption(location, style);
}

void MapThumbnail::addPicture(const Location& location, const MapStyle& style) {
    // A row of 360 by 72 gets a picture of 354 by 66.
    const Size size{style.thumbnailSize.width - 2 * pictureMargin,
                    style.thumbnailSize.height - 2 * pictureMargin};
    _picture = display().newRoundedRect(_visual, {}, size, palette::cornerRadius);
    _picture->setFill(engine::ImagePaint{mapPicture(location.thumbnail)});
    _picture->strokeColour = palette::steel;
    _picture->strokeWidth = palette::rimWidth;
}

void MapThumbnail::addCaption(const Location& location, const MapStyle& style) {
    // In a row 360 wide the caption is centred at 90 and is 162 wide, so it runs from 9 to 171,
    // with the row's edge at 180.
    const double width = style.thumbnailSize.width;
    ui::newLabel(_visual, {.text = location.message,
                           .position = {captionCentre * width, 0},
                           .font = style.font,
                           .fontSize = captionFontSize,
                           .width = captionWidth * width,
                           .colour = palette::cream});
}

void MapThumbnail::addMark(const Location& location, const MapStyle& style) {
    // Being there outranks being new: the current location gets its own mark even if its stage is
    // unvisited. A visited one that is not current gets none.
    const bool isCurrent = location.isPlayerIn();
    if (!isCurrent && location.hasStageBeenVisited()) return;
    const auto mark = display().newImageRect(
        _visual, mapPicture(isCurrent ? "current.png" : "new.png"), style.iconSize);
    // With a row of 360 by 72 and a mark of 20 by 20, the centre comes to 166, -22.
    mark->setPosition({style.thumbnailSize.width / 2 - markInset * style.iconSize.width,
                       -style.thumbnailSize.height / 2 + markInset * style.iconSize.height});
}

void MapThumbnail::setPressed(bool isPressed) {
    // White takes the tint off again.
    _picture->setFillColour(isPressed ? pressedTint : engine::white);
}

} // namespace adventure
