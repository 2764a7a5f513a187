#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A closed outline, convex or concave, cut into triangles.
class Polygon {
public:
    explicit Polygon(std::vector<Point> corners);

    const std::vector<Point>& corners() const { return _corners; }
    /// Three indices into the corners for each triangle.
    const std::vector<std::uint32_t>& triangles() const { return _triangles; }
    bool contains(Point point) const;

private:
    void triangulate();

    std::vector<Point> _corners;
    std::vector<std::uint32_t> _triangles;
};

/// Positive when the corners run clockwise on the screen.
double signedArea(std::span<const Point> corners);

} // namespace engine
