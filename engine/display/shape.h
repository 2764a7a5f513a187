#pragma once

#include "engine/display/display_object.h"

namespace engine {

/// A rectangle, rounded rectangle, circle or polygon, white until it is given another fill.
/// An image is a rectangle filled with a picture.
class Shape : public DisplayObject {
public:
    double strokeWidth = 0;
    Rgba strokeColour = white;

    void setFill(Paint paint);
    const Paint& fill() const;
    Rgba fillColour() const;
};

/// A line of any width through a list of points in its parent's coordinates, with round joints.
class Line : public DisplayObject {
public:
    double strokeWidth = 1;
    Rgba strokeColour = white;

    void append(Point point);
};

} // namespace engine
