/*
 * Stacks one row per registered location in a group and scrolls by moving that whole group between
 * two limits. Rows are added during construction and not afterwards, so pointers to them hold
 * until the map replaces the list. Hit tests use the rows' places on the screen, and so follow the
 * scrolling.
 */
#include "zarn/locations/map_list.h"

#include "engine/display/display.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/locations/locations.h"

#include <ranges>

namespace adventure {
namespace {

/// Between the end of the list and the bottom of the screen.
constexpr double bottomMargin = 10;

double listBottom() {
    return display().screen().contentHeight() - bottomMargin;
}

} // namespace

MapList::MapList(const Handle<engine::Group>& parent, const Locations& locations,
                 const MapStyle& style, Bounds titleBar)
    : _group(display().newGroup(parent)), _titleBar(titleBar) {
    Point centre{display().screen().centre().x, style.thumbnailSize.height / 2};
    // Two passes put the unlocked rows first, which lets the map use the count of unlocked
    // locations as its last selectable position. Rows 72 high have their centres at 36, 108, 180
    // and so on.
    for (const bool isUnlocked : {true, false}) {
        for (const Location& location : locations.registeredLocations() | std::views::reverse) {
            if (locations.isLocationUnlocked(location.id) != isUnlocked) continue;
            _thumbnails.emplace_back(_group, centre, style, location, isUnlocked);
            centre.y += style.thumbnailSize.height;
        }
    }
    scrollTo(_titleBar.yMax);
}

MapThumbnail* MapList::at(int position) {
    if (position < 1 || position > std::ssize(_thumbnails)) return nullptr;
    return &_thumbnails[static_cast<std::size_t>(position - 1)];
}

MapThumbnail* MapList::unlockedAt(Point point) {
    // Rows scroll under the title bar, and must not be hit through it.
    if (point.y < _titleBar.yMax) return nullptr;
    for (MapThumbnail& thumbnail : _thumbnails) {
        if (thumbnail.id() && thumbnail.contains(point)) return &thumbnail;
    }
    return nullptr;
}

void MapList::highlightOnly(const MapThumbnail* thumbnail) {
    for (MapThumbnail& each : _thumbnails) each.setHighlighted(&each == thumbnail);
}

void MapList::scrollTo(double y) {
    const double upperLimit = _titleBar.yMax;
    const double lowerLimit = listBottom() - _group->height();
    // The limits of a short list cross, and it rests at the lower one.
    _group->y = Pondrel::Maths::clamp(y, lowerLimit, upperLimit);
}

void MapList::reveal(const MapThumbnail& thumbnail) {
    const Bounds row = thumbnail.frame()->contentBounds();
    // A row that begins at 80 under a title bar ending at 100 moves the list down by 20.
    if (row.yMin < _titleBar.yMax) scrollTo(y() + _titleBar.yMax - row.yMin);
    if (row.yMax > listBottom()) scrollTo(y() + listBottom() - row.yMax);
}

} // namespace adventure
