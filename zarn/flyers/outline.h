#pragma once

#include "engine/display/shape.h"
#include "zarn/types.h"

namespace adventure {

/// The shape by which a document is picked up: a polygon around its picture's opaque pixels, or
/// around those of a companion picture named with "-outline".
class Outline {
public:
    /// Nothing when there are no opaque pixels.
    static std::optional<Outline> trace(const Handle<engine::DisplayObject>& image,
                                        const std::string& path);

    /// The point is in content coordinates.
    bool pointInBounds(Point point) const;
    /// In the picture's own coordinates, whose origin is its centre.
    const Bounds& bounds() const { return _bounds; }
    /// In debug mode, shows the polygon while the pointer is inside it.
    void update();

private:
    Outline(const Handle<engine::DisplayObject>& image, std::vector<Point> vertices);

    Handle<engine::DisplayObject> _image;
    std::vector<Point> _vertices;
    Bounds _bounds;
    Owned<engine::Shape> _stroke;
};

} // namespace adventure
