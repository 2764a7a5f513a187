#pragma once

#include "engine/display/display_object.h"

#include <vector>

namespace adventure {

/// The outline of a hit shape, and where it lies relative to the display object that it serves.
struct HotspotShape {
    enum class Type { Rectangle, Circle, Polygon };

    Type type = Type::Rectangle;
    /// Of the box around the shape.
    engine::Size size{};
    /// A polygon's corners, measured from the hotspot's position.
    std::vector<engine::Point> vertices{};
    engine::Point offset{};
    double rotation = 0;

    static HotspotShape circle(double radius);
    /// `origin` is the point, in the terms of the vertices, that lies at the hotspot's position.
    static HotspotShape polygon(std::vector<engine::Point> vertices, engine::Point origin);
};

/// The invisible shape by which a prop is found under the pointer. It follows its display object's
/// position and rotation; a polygon follows its scale too. All points are in content coordinates,
/// whatever group or window the prop is in.
class Hotspot {
public:
    Hotspot(HotspotShape shape, engine::Handle<engine::DisplayObject> visual,
            engine::Point stageScale);

    HotspotShape::Type type() const { return _shape.type; }
    const HotspotShape& shape() const { return _shape; }

    bool contains(engine::Point point) const;
    /// The upright box around the shape.
    engine::Bounds contentBounds() const;
    /// A polygon's corners, or those of the box around any other shape, turned with it.
    std::vector<engine::Point> vertices() const;
    /// The middle of a rectangle or circle, the centre of area of a polygon.
    engine::Point centroid() const;

private:
    engine::Point scale() const;
    engine::Point anchorShift() const;
    engine::Point toContent(engine::Point local) const;
    engine::Point toLocal(engine::Point content) const;
    /// Where the shape's own origin lies in the visual's parent.
    engine::Point centre() const;

    HotspotShape _shape;
    engine::Handle<engine::DisplayObject> _visual;
    engine::Point _stageScale;
};

} // namespace adventure
