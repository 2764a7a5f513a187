#pragma once

#include "engine/base/geometry.h"

namespace engine {

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Transform translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales, turns clockwise by degrees, and then moves.
    static Transform placement(Point position, double rotation, double xScale, double yScale);
    /// Takes the square from (0, 0) to (1, 1) onto the bounds.
    static Transform onto(const Bounds& bounds) {
        return {bounds.width(), 0, 0, bounds.height(), bounds.xMin, bounds.yMin};
    }

    Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped corners.
    Bounds operator()(const Bounds& bounds) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    /// False when it flattens everything, or holds something that is not a number.
    bool isInvertible() const;
    /// Without an inverse, the map that takes everything to the origin.
    Transform inverse() const;
    /// Whether the axes stay horizontal and vertical.
    bool isUpright() const { return b == 0 && c == 0; }
    double xScale() const;
    double yScale() const;
    double meanScale() const;

    friend bool operator==(const Transform&, const Transform&) = default;
};

} // namespace engine
