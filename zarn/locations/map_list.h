#pragma once

#include "zarn/locations/map_thumbnail.h"

namespace adventure {

class Locations;

/// The map's scrolling column of thumbnails: the unlocked locations, then the locked ones.
/// Positions in it count from 1.
class MapList {
public:
    /// The list hangs from under the title bar, which has the given bounds.
    MapList(const Handle<engine::Group>& parent, const Locations& locations, const MapStyle& style,
            Bounds titleBar);

    std::vector<MapThumbnail>& thumbnails() { return _thumbnails; }
    /// Each gives null when there is none.
    MapThumbnail* at(int position);
    MapThumbnail* unlockedAt(Point point);
    void highlightOnly(const MapThumbnail* thumbnail);

    const Bounds& titleBar() const { return _titleBar; }
    double y() const { return _group->y; }
    /// As far as the list's ends allow.
    void scrollTo(double y);
    /// Scrolls no further than it takes to show the whole thumbnail.
    void reveal(const MapThumbnail& thumbnail);

private:
    Handle<engine::Group> _group;
    std::vector<MapThumbnail> _thumbnails;
    Bounds _titleBar;
};

} // namespace adventure
