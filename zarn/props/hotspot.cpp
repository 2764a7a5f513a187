/*
 * Maps points between a shape's own upright, unscaled coordinates and content coordinates. Hit
 * tests bring the pointer into the shape's coordinates through toLocal, while outlines and
 * centroids go out through toContent. The two are exact inverses, step for step, so a change to
 * one needs its mirror image in the other. The visual's position, rotation, anchors and scale are
 * read afresh on each call, whereas the stage's scale is a copy taken at construction.
 */
#include "zarn/props/hotspot.h"

#include "engine/display/group.h"
#include "engine/render/bounds.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/types.h"

#include <cmath>

namespace adventure {

namespace Maths = Pondrel::Maths;

HotspotShape HotspotShape::circle(double radius) {
    // The size is the full box and the radius is read back as half its width: a radius of 5 is
    // stored as 10 by 10.
    return {.type = Type::Circle, .size = {2 * radius, 2 * radius}};
}

HotspotShape HotspotShape::polygon(std::vector<Point> vertices, Point origin) {
    // Only the size of the box is kept, and moving the vertices does not change it, so it may be
    // measured before the shift.
    const Size size = engine::boundsOf(vertices).size();
    for (Point& vertex : vertices) vertex = vertex - origin;
    return {.type = Type::Polygon, .size = size, .vertices = std::move(vertices)};
}

Hotspot::Hotspot(HotspotShape shape, Handle<engine::DisplayObject> visual, Point stageScale)
    : _shape(std::move(shape)), _visual(std::move(visual)), _stageScale(stageScale) {}

bool Hotspot::contains(Point point) const {
    // toLocal divides by both scales, so a shape flattened to nothing must be turned away first;
    // it contains no point.
    if (scale().x == 0 || scale().y == 0) return false;
    const Point local = toLocal(point);
    switch (_shape.type) {
    case HotspotShape::Type::Rectangle: return Bounds::around({}, _shape.size).contains(local);
    case HotspotShape::Type::Circle: return Maths::pointInCircle(local, {}, _shape.size.width / 2);
    case HotspotShape::Type::Polygon: return Maths::pointInPolygon(local, _shape.vertices);
    }
    return false;
}

Bounds Hotspot::contentBounds() const {
    if (_shape.type != HotspotShape::Type::Circle) return engine::boundsOf(vertices());
    // The centre and a point on the rim are mapped alike, so the distance between them is the
    // radius as it appears in content coordinates.
    const Point centre = toContent({});
    const double diameter =
        2 * Maths::distanceBetweenVectors(centre, toContent({_shape.size.width / 2, 0}));
    return Bounds::around(centre, {diameter, diameter});
}

std::vector<Point> Hotspot::vertices() const {
    std::vector<Point> points = _shape.vertices;
    if (_shape.type != HotspotShape::Type::Polygon) {
        const auto corners = Maths::getCornersOfRotatedRectangle({}, _shape.size);
        points.assign(corners.begin(), corners.end());
    }
    for (Point& point : points) point = toContent(point);
    return points;
}

Point Hotspot::centroid() const {
    const bool isPolygon = _shape.type == HotspotShape::Type::Polygon;
    return toContent(isPolygon ? Maths::centreOfPolygon(_shape.vertices) : Point{});
}

// A polygon takes the size of its visual's scale without the sign, so a mirrored picture does not
// mirror its outline.
Point Hotspot::scale() const {
    if (_shape.type != HotspotShape::Type::Polygon) return _stageScale;
    return {std::abs(_visual->xScale), std::abs(_visual->yScale)};
}

Point Hotspot::anchorShift() const {
    // With anchorX 0 and a width of 40 the shift is 20, which moves the shape's middle right of
    // the visual's position; an anchor of 0.5 shifts nothing.
    return {(0.5 - _visual->anchorX) * _shape.size.width,
            (0.5 - _visual->anchorY) * _shape.size.height};
}

Point Hotspot::toContent(Point local) const {
    // Shift and scale belong to the upright shape, so they come before the turn; after it they
    // would act along the wrong axes.
    const Point scaled = Maths::vectorMultiply(local + anchorShift(), scale());
    const double turn = Maths::degToRad(_visual->rotation + _shape.rotation);
    const Point inParent = centre() + Maths::rotatePoint(scaled, turn);
    return _visual->parent()->localToContent(inParent);
}

Point Hotspot::toLocal(Point content) const {
    const Point inParent = _visual->parent()->contentToLocal(content);
    const double turn = Maths::degToRad(_visual->rotation + _shape.rotation);
    const Point scaled = Maths::rotatePoint(inParent - centre(), -turn);
    return Point{scaled.x / scale().x, scaled.y / scale().y} - anchorShift();
}

Point Hotspot::centre() const {
    // The offset is measured in the upright picture, so a turned picture carries it round with it.
    const double turn = Maths::degToRad(_visual->rotation);
    return _visual->position() + Maths::rotatePoint(_shape.offset, turn);
}

} // namespace adventure
