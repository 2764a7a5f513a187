#pragma once

#include "zarn/stage/stage.h"

namespace adventure {

/// The developers' way to draw a hotspot: each click adds a corner to a polygon prop, whose
/// definition is printed at the end.
class PolygonTool {
public:
    static constexpr std::string_view action = "createPolygon";

    void addPoint(Stage& stage, Point point);
    /// Prints the definition and starts afresh. The prop stays until the next one replaces it.
    void finish();

private:
    Json describePolygon(const Stage& stage) const;

    std::vector<Point> _points;
    Owned<engine::Group> _markers;
    Handle<Prop> _prop;
};

} // namespace adventure
