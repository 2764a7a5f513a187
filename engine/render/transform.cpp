/*
 * Builds, combines and inverts affine maps in which (a, b) is where the x axis goes and (c, d)
 * where the y axis goes. Boxes are mapped through their corners, and an inverse is put together as
 * a product of two simpler maps. The scales are the lengths of those two pairs, so they ignore
 * rotation and come out positive even for a mirrored axis.
 */
#include "engine/render/transform.h"

#include "engine/render/bounds.h"

#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::placement(Point position, double rotation, double xScale, double yScale) {
    if (rotation == 0) return {xScale, 0, 0, yScale, position.x, position.y};

    // Quarter turns come out exact, so that what they turn stays on the pixel grid.
    const auto tidy = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
    const double radians = rotation * std::numbers::pi / 180;
    // The cosine of 90 degrees computes to about 6e-17, which becomes 0 here. Scales of 2 and 3
    // then give a = 0, b = 2, c = -3 and d = 0.
    const double sine = tidy(std::sin(radians));
    const double cosine = tidy(std::cos(radians));
    return {cosine * xScale, sine * xScale, -sine * yScale,
            cosine * yScale, position.x,    position.y};
}

Bounds Transform::operator()(const Bounds& bounds) const {
    const Transform& map = *this;
    // After a turn, a different corner can be the outermost on each side, so all four are needed.
    const Point mapped[] = {
        map(Point{bounds.xMin, bounds.yMin}), map(Point{bounds.xMax, bounds.yMin}),
        map(Point{bounds.xMax, bounds.yMax}), map(Point{bounds.xMin, bounds.yMax})};
    return boundsOf(mapped);
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = (*this)(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

bool Transform::isInvertible() const {
    // Zero, subnormal, infinite and NaN determinants all fail isnormal, so inverse() does not
    // divide by them.
    return std::isnormal(a * d - b * c) && std::isfinite(tx + ty);
}

Transform Transform::inverse() const {
    if (!isInvertible()) return scaling(0, 0);
    const double determinant = a * d - b * c;
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The move is undone before the linear part: with scale 2 and tx 10, an x of 14 goes to 4 and
    // then to 2.
    return linear * translation({-tx, -ty});
}

double Transform::xScale() const {
    return std::hypot(a, b);
}
double Transform::yScale() const {
    return std::hypot(c, d);
}
double Transform::meanScale() const {
    return std::sqrt(std::abs(a * d - b * c));
}

} // namespace engine
