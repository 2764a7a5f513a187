#pragma once

#include "zarn/photoAlbum/photo_thumbnail.h"

#include <map>

namespace adventure {

/// The album's rows of thumbnails, newest first, and how far they are scrolled. Only the rows on
/// the screen and one to either side exist, so a long album costs no more than a short one.
class PhotoGrid {
public:
    /// `window` is the part of the screen that the rows are laid out in and scroll through.
    PhotoGrid(std::vector<PhotoID> photos, const Handle<engine::Group>& parent, Bounds window,
              const AlbumConfig& config);

    const Bounds& window() const { return _window; }
    /// How far the rows have moved up, in content units.
    double scroll() const { return _scroll; }
    /// Nothing to scroll when all the rows fit; they are then centred.
    double maxScroll() const;
    void scrollTo(double scroll);
    /// Scrolls just far enough to show the whole of the row that lies under a point.
    void reveal(Point point);

    std::optional<PhotoID> photoAt(Point point) const;
    /// Offers the pointer to the thumbnails' buttons. One that is released may destroy the grid.
    bool input(const PointerInput& input);

private:
    int rowCount() const;
    /// The row at a height on the screen, whether or not there is such a row.
    int rowAt(double y) const;
    Point centreOf(int index) const;
    void fillRowsInReach();

    std::vector<PhotoID> _photos;
    Bounds _window;
    AlbumConfig _config;
    Size _photoSize;
    /// A thumbnail's card and the gap around it.
    Size _cell;
    int _columns = 1;
    double _scroll = 0;
    Owned<engine::Group> _visual;
    std::map<int, PhotoThumbnail> _thumbnails;
};

} // namespace adventure
