#pragma once

#include "zarn/photoAlbum/photo_grid.h"

namespace adventure {

/// Moves the album's grid: by a drag and the glide after it, the wheel, the console's stick, and
/// to follow a controller's jumps.
class GridScroller {
public:
    explicit GridScroller(const AlbumConfig& config)
        : _friction(config.friction), _slippyness(config.slippyness) {}

    void update(PhotoGrid& grid, double dt);
    void beginDrag(const PhotoGrid& grid, Point point);
    void drag(PhotoGrid& grid, const PointerInput& input);
    bool isDragging() const { return _grip.has_value(); }
    void stop();

private:
    double _friction;
    double _slippyness;
    /// In content units a frame.
    double _speed = 0;
    double _lastScroll = 0;
    /// The height in the grid that a drag has hold of.
    std::optional<double> _grip;
};

} // namespace adventure
