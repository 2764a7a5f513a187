#pragma once

#include "engine/display/display_object.h"

#include <map>
#include <string_view>
#include <vector>

namespace adventure {

/// Something the cursor can jump to. It moves and hides with its object.
struct PointOfInterest {
    std::string id{};
    engine::Handle<engine::DisplayObject> object{};

    /// In content coordinates.
    engine::Point position() const;
    bool isVisible() const { return object && object->isVisible; }
};

/// The points of interest of each named section of the interface, in the order they were added.
class PointsOfInterest {
public:
    /// Replaces a point of the same id.
    void add(const std::string& section, PointOfInterest point);
    void remove(const std::string& section, std::string_view id);
    void clear(const std::string& section) { _sections.erase(section); }
    std::vector<PointOfInterest> in(const std::string& section) const;

private:
    std::map<std::string, std::vector<PointOfInterest>> _sections;
};

/// The nearest of the points in the direction of the bearing, in degrees clockwise from straight
/// up. When there is none that way, the search turns clockwise until it has gone full circle.
std::optional<PointOfInterest> nearestPoint(const std::vector<PointOfInterest>& points,
                                            engine::Point from, double bearing, double reach);

} // namespace adventure
