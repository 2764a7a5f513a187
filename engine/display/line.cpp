/*
 * Draws a path of joined segments and tests touches against it. Points are stored relative to the
 * first one, which stays the local origin however many are appended.
 */
#include "engine/display/shape.h"
#include "engine/render/bounds.h"
#include "engine/render/canvas.h"

namespace engine {

Line::Line(Scene& scene, std::vector<Point> points)
    : DisplayObject(scene), _origin(points.empty() ? Point{} : points.front()) {
    // Points (10, 20) and (30, 50) become (0, 0) and (20, 30).
    for (Point& point : points) point = point - _origin;
    _points = std::make_shared<std::vector<Point>>(std::move(points));
}

void Line::append(Point point) {
    // The list is replaced, not changed, because draw commands share it.
    auto points = std::make_shared<std::vector<Point>>(*_points);
    points->push_back(point - _origin);
    _points = std::move(points);
}

Bounds Line::localBounds() const {
    return grown(boundsOf(*_points), strokeWidth / 2);
}

bool Line::contains(Point local) const {
    const auto isNear = [&](Point from, Point to) {
        return distanceToSegment(local, from, to) <= strokeWidth / 2;
    };
    // Tests each pair of neighbours; a line of fewer than two points is never hit.
    return std::ranges::adjacent_find(*_points, isNear) != _points->end();
}

void Line::paint(const Canvas& canvas) const {
    if (_points->size() < 2 || !(strokeWidth > 0)) return;
    const auto paintSolid = [this](const Canvas& target) {
        target.draw({.figure = Path{_points},
                     .area = boundsOf(*_points),
                     .strokeWidth = strokeWidth,
                     .colour = strokeColour.withAlpha(1)});
    };
    const Canvas faded = canvas.faded(strokeColour.a);
    // A single segment has no joints, so it can be faded directly.
    if (_points->size() == 2 || faded.isAtFullAlpha()) return paintSolid(faded);

    // Segments overlap at the joints, which would show if each were faded by itself.
    faded.drawFlattened(grown(localBounds(), 1 / canvas.transform().meanScale()), paintSolid);
}

} // namespace engine
