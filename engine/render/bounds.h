/*
 * Arithmetic on upright rectangles that returns new values and leaves its arguments alone. A
 * result may come out inverted, and `isEmpty` is what tells that it holds nothing.
 */
#pragma once

#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

inline constexpr Bounds unitSquare{0, 0, 1, 1};

// Written as a negation so that NaN edges count as empty too.
inline bool isEmpty(const Bounds& bounds) {
    return !(bounds.width() > 0 && bounds.height() > 0);
}

inline Bounds united(const Bounds& a, const Bounds& b) {
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax),
            std::max(a.yMax, b.yMax)};
}

/// Empty when the two do not overlap.
inline Bounds intersection(const Bounds& a, const Bounds& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax),
            std::min(a.yMax, b.yMax)};
}

inline bool covers(const Bounds& outer, const Bounds& inner) {
    return intersection(outer, inner) == inner;
}

inline Bounds grown(const Bounds& bounds, double margin) {
    return {bounds.xMin - margin, bounds.yMin - margin, bounds.xMax + margin, bounds.yMax + margin};
}

/// With each edge on the nearest whole number.
inline Bounds rounded(const Bounds& bounds) {
    // Halves go up, also below zero: 2.5 becomes 3 and -0.5 becomes 0. Rectangles that share an
    // edge still share it afterwards.
    const auto nearest = [](double value) { return std::floor(value + 0.5); };
    return {nearest(bounds.xMin), nearest(bounds.yMin), nearest(bounds.xMax), nearest(bounds.yMax)};
}

inline Bounds roundedOutwards(const Bounds& bounds) {
    return {std::floor(bounds.xMin), std::floor(bounds.yMin), std::ceil(bounds.xMax),
            std::ceil(bounds.yMax)};
}

inline Bounds boundsOf(std::span<const Point> points) {
    if (points.empty()) return {};
    // Starts from a point of the set, so that nothing outside it widens the result.
    Bounds bounds = Bounds::around(points.front(), {});
    for (const Point point : points) bounds = united(bounds, {point.x, point.y, point.x, point.y});
    return bounds;
}

} // namespace engine
