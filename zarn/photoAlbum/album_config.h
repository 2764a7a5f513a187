#pragma once

#include "zarn/types.h"

#include <string>

namespace adventure {

/// The contents of "photoAlbum.cfg". Lengths are in content units.
struct AlbumConfig {
    double photoButtonSize = 20;
    std::string font = "interface";
    /// Half of a thumbnail's share of the screen's width and height.
    double photoSize = 0.25;
    /// The gap between thumbnails.
    double photoBuffer = 10;
    /// What the scrolling speed loses in a frame.
    double friction = 0.1;
    /// How much of a drag's speed carries on after it.
    double slippyness = 0;
    /// The drawing canvas's share of the screen's width and height.
    double canvasSize = 0.9;

    static AlbumConfig read();
};

} // namespace adventure
