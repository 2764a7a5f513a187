/*
 * Draws a polygon prop from clicked points, making it anew from the whole list of corners at each
 * click from the third on. The markers group also tells whether a drawing is under way: addPoint
 * empties the list when it has to make the group, and finish drops the group after printing.
 */
#include "zarn/theatre/polygon_tool.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/render/bounds.h"

#include <fmt/core.h>

namespace adventure {
namespace {

constexpr std::size_t fewestCorners = 3;
constexpr double markerRadius = 1;
constexpr double polygonZ = 100;
constexpr double polygonAlpha = 0.01;

} // namespace

void PolygonTool::addPoint(Stage& stage, Point point) {
    if (!_markers) {
        _markers = display().newGroup(stage.getVisual());
        _points.clear();
    }
    _points.push_back(stage.getVisual()->contentToLocal(point));
    display().newCircle(_markers, _points.back(), markerRadius);
    if (_points.size() < fewestCorners) return;

    if (_prop) _prop->getStage()->removeProp(*_prop, true);
    Prop& prop = stage.createProp(describePolygon(stage));
    prop.postBuild();
    _prop = prop.handle();
    stage.refresh();
}

// A polygon is placed by the middle of the box around it, so that is where this one must go.
Json PolygonTool::describePolygon(const Stage& stage) const {
    const Bounds box = engine::boundsOf(_points);
    Json vertices = Json::array();
    // Vertices count from the lowest x and y of the box: corners (10, 20), (30, 20) and (30, 60)
    // give 0, 0, 20, 0, 20, 40, and the box has its centre at (20, 40).
    for (const Point point : _points) {
        vertices.push_back(point.x - box.xMin);
        vertices.push_back(point.y - box.yMin);
    }
    const std::string id = fmt::format("prop{}", stage.countProps() + 1);
    const Point offset = box.centre() - display().screen().centre();
    return {{"id", id},
            {"description", "|" + id + "|"},
            {"name", "|" + id + "|"},
            {"visual",
             {{"type", "shape"},
              {"x", offset.x},
              {"y", offset.y},
              {"z", polygonZ},
              {"alpha", polygonAlpha},
              {"vertices", vertices}}}};
}

void PolygonTool::finish() {
    if (_prop) fmt::print("{}\n", _prop->exportDefinition());
    _markers.reset();
}

} // namespace adventure
