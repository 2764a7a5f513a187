/*
 * Cleans an outline, makes it run clockwise and cuts it into triangles that index its corners. The
 * constructor's order matters, since triangulate takes a negative bend for a concave corner.
 */
#include "engine/render/polygon.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Positive when the way from a through b to c bends clockwise.
double bend(Point a, Point b, Point c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (1, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool liesInTriangle(Point point, Point a, Point b, Point c) {
    // The triangle's own corners are among those that triangulate tests, and must not block the
    // ear.
    if (point == a || point == b || point == c) return false;
    return bend(a, b, point) >= 0 && bend(b, c, point) >= 0 && bend(c, a, point) >= 0;
}

} // namespace

double signedArea(std::span<const Point> corners) {
    double twice = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // Triangles that lie outside a concave outline count negative and cancel out; fewer than
        // three corners give 0.
        twice += bend(corners[0], corners[i - 1], corners[i]);
    }
    return twice / 2;
}

Polygon::Polygon(std::vector<Point> corners) : _corners(std::move(corners)) {
    _corners.erase(std::unique(_corners.begin(), _corners.end()), _corners.end());
    if (_corners.size() > 1 && _corners.front() == _corners.back()) _corners.pop_back();
    if (signedArea(_corners) < 0) std::ranges::reverse(_corners);
    triangulate();
}

bool Polygon::contains(Point point) const {
    for (std::size_t i = 0; i < _triangles.size(); i += 3) {
        const Point a = _corners[_triangles[i]];
        const Point b = _corners[_triangles[i + 1]];
        const Point c = _corners[_triangles[i + 2]];
        // In a flat triangle all bends are 0 along its line, even past its ends, so it would claim
        // points far away.
        if (bend(a, b, c) > 0 && liesInTriangle(point, a, b, c)) return true;
    }
    return false;
}

// Ear clipping. An outline that crosses itself runs out of ears, and keeps what was cut so far.
void Polygon::triangulate() {
    std::vector<std::uint32_t> left(_corners.size());
    std::iota(left.begin(), left.end(), 0);

    std::size_t at = 0;
    std::size_t misses = 0;
    // A full round without a cut means that no ear is left.
    while (left.size() >= 3 && misses < left.size()) {
        at %= left.size();
        // The size is added first because an unsigned index of 0 cannot go below zero.
        const auto before = left[(at + left.size() - 1) % left.size()];
        const auto after = left[(at + 1) % left.size()];
        const Point a = _corners[before];
        const Point b = _corners[left[at]];
        const Point c = _corners[after];
        const auto isInside = [&](auto index) { return liesInTriangle(_corners[index], a, b, c); };
        const double turn = bend(a, b, c);
        // A flat corner is cut at once, without looking for corners inside.
        if (turn < 0 || (turn > 0 && std::ranges::any_of(left, isInside))) {
            ++at;
            ++misses;
            continue;
        }
        _triangles.insert(_triangles.end(), {before, left[at], after});
        // `at` now names the next corner. A square yields 3, 0, 1 and then 3, 1, 2.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
}

} // namespace engine
