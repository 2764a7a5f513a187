#pragma once

#include "engine/display/group.h"
#include "zarn/widget.h"

namespace adventure {

class Prop;

/// What debug mode draws over a highlighted prop: the outline of its hotspot, a caption that says
/// where it is and what it does, and a polygon's centroid and vertices.
class HotspotOverlay {
public:
    /// The prop must have a hotspot.
    explicit HotspotOverlay(const Prop& prop);

private:
    void addOutline(const Prop& prop);
    void addCaption(const Prop& prop);

    Owned<engine::Group> _group;
    std::vector<Widget> _widgets;
};

} // namespace adventure
