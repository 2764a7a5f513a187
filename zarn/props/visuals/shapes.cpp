/*
 * Makes the plain visuals: a rectangle filled with an image, an empty group, and a shape whose
 * outline is chosen by the keys that are present.
 */
#include "zarn/props/visuals/factories.h"

#include "engine/render/bounds.h"
#include "zarn/stage/stage.h"

namespace adventure::visuals {

Handle<engine::Shape> newAnimation(const VisualRecord& record, const Stage& stage) {
    constexpr double defaultSide = 10;
    // Each side falls back separately: a width of 40 with no height gives 40 by 10.
    const Size size{record.width.value_or(defaultSide), record.height.value_or(defaultSide)};
    const auto rectangle = display().newRect(stage.getVisual(), {}, size);
    rectangle->setFill(engine::ImagePaint{stage.getPath() + "/" + record.text("path")});
    return rectangle;
}

Handle<engine::Group> newGroup(const VisualRecord&, const Stage& stage) {
    return display().newGroup(stage.getVisual());
}

// Tries a full size first, then a radius, then vertices, so a width without a height does not
// count. The circle and the polygon offer a matching hotspot, which is why the record is not
// const; the rectangles offer none.
Handle<engine::Shape> newShape(VisualRecord& record, const Stage& stage) {
    if (const auto size = record.size()) {
        const auto corner = engine::json::get<double>(record.json, "cornerRadius");
        return corner ? display().newRoundedRect(stage.getVisual(), {}, *size, *corner)
                      : display().newRect(stage.getVisual(), {}, *size);
    }
    if (const auto radius = engine::json::get<double>(record.json, "radius")) {
        record.offerHotspot(HotspotShape::circle(*radius));
        return display().newCircle(stage.getVisual(), {}, *radius);
    }
    const std::vector<Point> vertices = readVertices(record.json);
    if (vertices.empty()) return {};
    // The corners (0,0), (10,0) and (0,20) have the bounding box centre (5,10), which goes with
    // the polygon.
    record.offerHotspot(HotspotShape::polygon(vertices, engine::boundsOf(vertices).centre()));
    return display().newPolygon(stage.getVisual(), {}, vertices);
}

} // namespace adventure::visuals
