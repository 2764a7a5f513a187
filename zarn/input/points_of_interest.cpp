/*
 * Stores points by section and finds the one nearest to a place in a given direction. The search
 * builds a cone around the bearing, takes the nearest visible point inside it, and turns the cone
 * if it finds none.
 */
#include "zarn/input/points_of_interest.h"

#include "engine/base/lookup.h"
#include "engine/display/group.h"
#include "zarn/libs/maths/maths.h"

#include <algorithm>
#include <cmath>

namespace adventure {
namespace {

namespace Maths = Pondrel::Maths;
using engine::Point;

// The cone is 120 degrees wide and turns by 45, so neighbouring cones overlap and no direction is
// missed.
constexpr int coneHalfAngle = 60;
constexpr int searchStepDegrees = 45;
/// A point this near is taken to be the one that the cursor is already on.
constexpr double underCursorDistance = 5;

// The polygon is the apex and 121 points on an arc, one for each degree. A bearing of 90 covers 30
// to 150.
std::vector<Point> cone(Point apex, double bearing, double reach) {
    std::vector<Point> vertices{apex};
    for (int degrees = -coneHalfAngle; degrees <= coneHalfAngle; ++degrees) {
        vertices.push_back(apex + Maths::vectorFromAngle(bearing + degrees) * reach);
    }
    return vertices;
}

std::optional<PointOfInterest> nearestWithin(const std::vector<Point>& area,
                                             const std::vector<PointOfInterest>& points,
                                             Point from) {
    std::optional<PointOfInterest> nearest;
    double nearestDistance = INFINITY;
    for (const PointOfInterest& point : points) {
        if (!point.isVisible() || !Maths::pointInPolygon(point.position(), area)) continue;
        const double distance = Maths::distanceBetweenVectors(from, point.position());
        // Without the lower limit the search would keep finding the point under the cursor and
        // never leave it. Of two points equally far away, the earlier one wins.
        if (distance <= underCursorDistance || distance >= nearestDistance) continue;
        nearest = point;
        nearestDistance = distance;
    }
    return nearest;
}

} // namespace

// An object's position is relative to its parent, so it is converted to content coordinates, in
// which the cursor and the cone are compared.
Point PointOfInterest::position() const {
    const auto parent = object->parent();
    return parent ? parent->localToContent(object->position()) : object->position();
}

void PointsOfInterest::add(const std::string& section, PointOfInterest point) {
    auto& points = _sections[section];
    // Objects are registered anew whenever they are rebuilt, often under fresh ids.
    std::erase_if(points, [](const PointOfInterest& old) { return !old.object; });
    // A live point with the same id is replaced where it stands, which keeps the order that
    // stepping by index follows.
    const auto same = std::ranges::find(points, point.id, &PointOfInterest::id);
    if (same == points.end()) {
        points.push_back(std::move(point));
    } else {
        *same = std::move(point);
    }
}

void PointsOfInterest::remove(const std::string& section, std::string_view id) {
    // Uses `find`, since indexing the map would create an empty section.
    const auto found = _sections.find(section);
    if (found == _sections.end()) return;
    std::erase_if(found->second, [id](const PointOfInterest& point) { return point.id == id; });
}

std::vector<PointOfInterest> PointsOfInterest::in(const std::string& section) const {
    return engine::lookUp(_sections, section).value_or(std::vector<PointOfInterest>());
}

std::optional<PointOfInterest> nearestPoint(const std::vector<PointOfInterest>& points, Point from,
                                            double bearing, double reach) {
    // From a bearing of 90 the cones face 90, 135, 180 and so on round to 45. The first cone with
    // a point wins, even if a later one holds a nearer point.
    for (int turn = 0; turn < 360; turn += searchStepDegrees) {
        if (auto point = nearestWithin(cone(from, bearing + turn, reach), points, from)) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace adventure
