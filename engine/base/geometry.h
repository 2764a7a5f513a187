#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A position or an offset. On screen, x grows to the right and y downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) {
        return {a.x * factor, a.y * factor};
    }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

/// An upright rectangle, edges included.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds around(Point centre, Size size) {
        const Point half{size.width / 2, size.height / 2};
        return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    constexpr bool contains(Point point) const {
        return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// How far the point lies from the nearest point of the segment; a segment of no length is its
/// one point.
inline double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    const double lengthSquared = along.x * along.x + along.y * along.y;
    const double share =
        lengthSquared > 0 ? (offset.x * along.x + offset.y * along.y) / lengthSquared : 0;
    const Point away = offset - along * std::clamp(share, 0.0, 1.0);
    return std::hypot(away.x, away.y);
}

} // namespace engine
