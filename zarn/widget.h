#pragma once

#include "engine/display/group.h"
#include "zarn/types.h"

namespace adventure {

/// A debugging aid: a small square on one vertex of a polygon hotspot, labelled with the vertex's
/// distance from the hotspot's left and top edges. A hotspot is a bare shape with no stroke, so
/// those edges are the box around its vertices.
class Widget {
public:
    Widget(const Handle<engine::Group>& parent, Point vertex, int verticeIndex,
           const Bounds& hotspot);

    int getVerticeIndex() const { return _verticeIndex; }
    double getX() const { return _visual->x; }
    double getY() const { return _visual->y; }
    const Handle<engine::Group>& getVisual() const { return _visual; }

private:
    Owned<engine::Group> _visual;
    int _verticeIndex;
};

/// Small white text on a dark backing that is `backingHeight` times as tall.
Handle<engine::Group> newDebugLabel(const Handle<engine::Group>& parent, std::string text,
                                    double fontSize, double backingHeight);

} // namespace adventure
