#include "zarn/locations/map_list.h"

#include "engine/display/display.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/locations/locations.h"

#include <ranges>

namespace adventure {
namespace {

/// From the list's origin to the middle of its first row, in rows.
constexpr double firstRowOffset = 0.75;
/// The room that `reveal` leaves between a row and the bottom of the screen.
constexpr double bottomMargin = 10;

} // namespace

MapList::MapList(const Handle<engine::Group>& parent, const Locations& locations,
                 const MapStyle& style, Bounds titleBar)
    : _group(display().newGroup(parent)), _titleBar(titleBar) {
    Point centre{display().screen().centre().x, firstRowOffset * style.thumbnailSize.height};
    for (const bool isUnlocked : {true, false}) {
        for (const Location& location : locations.registeredLocations() | std::views::reverse) {
            if (locations.isLocationUnlocked(location.id) != isUnlocked) continue;
            _thumbnails.emplace_back(_group, centre, style, location, isUnlocked);
            centre.y += style.thumbnailSize.height;
        }
    }
    scrollTo(_titleBar.centre().y);
}

MapThumbnail* MapList::at(int position) {
    if (position < 1 || position > std::ssize(_thumbnails)) return nullptr;
    return &_thumbnails[static_cast<std::size_t>(position - 1)];
}

MapThumbnail* MapList::unlockedAt(Point point) {
    for (MapThumbnail& thumbnail : _thumbnails) {
        if (thumbnail.id() && thumbnail.contains(point)) return &thumbnail;
    }
    return nullptr;
}

void MapList::highlightOnly(const MapThumbnail* thumbnail) {
    for (MapThumbnail& each : _thumbnails) each.setHighlighted(&each == thumbnail);
}

void MapList::scrollTo(double y) {
    const double upperLimit = _titleBar.centre().y;
    const double lowerLimit =
        display().screen().contentHeight() - _group->height() + upperLimit - _titleBar.height();
    // The limits of a short list cross, and it rests at the lower one.
    _group->y = Pondrel::Maths::clamp(y, lowerLimit, upperLimit);
}

void MapList::reveal(const MapThumbnail& thumbnail) {
    const Bounds row = thumbnail.frame()->contentBounds();
    const double bottom = display().screen().contentHeight() - bottomMargin;
    if (row.yMin < _titleBar.yMax) scrollTo(y() + _titleBar.yMax - row.yMin);
    if (row.yMax > bottom) scrollTo(y() + bottom - row.yMax);
}

} // namespace adventure
