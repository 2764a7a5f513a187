#pragma once

#include "engine/base/geometry.h"
#include "zarn/locations/location.h"

namespace adventure {

/// How the map looks and handles.
struct MapStyle {
    std::string font{};
    /// How far the list must move for a release to end a drag rather than a click.
    double draggingMargin = 0;
    engine::Size thumbnailSize{360, 72};
    engine::Size iconSize{20, 20};
    /// How many places "up" and "down" move the selection.
    int rows = 1;
};

/// The contents of "game/config/locations.cfg".
struct LocationsConfig {
    std::vector<Area> areas{};
    bool disabled = false;
    MapStyle map{};

    static LocationsConfig read();
};

} // namespace adventure
