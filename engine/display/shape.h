#pragma once

#include "engine/display/display_object.h"

#include <limits>
#include <vector>

namespace engine {

class Polygon;
struct DrawCommand;
struct Picture;

/// A rectangle, rounded rectangle, circle or polygon, white until it is given another fill.
/// An image is a rectangle filled with a picture.
class Shape : public DisplayObject {
public:
    /// The corner radius that makes a circle, or an ellipse once it is resized.
    static constexpr double fullyRound = std::numeric_limits<double>::infinity();

    Shape() = default;
    Shape(Scene& scene, Size size, double cornerRadius = 0);
    Shape(Scene& scene, std::vector<Point> vertices);
    Shape(Scene& scene, Size size, const FilePath& path, std::shared_ptr<const Picture> picture);

    /// The stroke lies half inside the edge and half outside.
    double strokeWidth = 0;
    Rgba strokeColour = white;

    /// A picture keeps the tint that the one before it had.
    void setFill(Paint paint);
    const Paint& fill() const;
    Rgba fillColour() const;

    void setSize(Size size) override;
    bool hasFill() const override { return true; }
    void setFillColour(Rgba colour) override;

protected:
    Bounds localBounds() const override { return Bounds::around({}, _size); }
    std::optional<Bounds> extent(const Transform& map) const override;
    bool contains(Point local) const override;
    void paint(const Canvas& canvas) const override;
    void onRemoved() override { _picture.reset(); }

    /// Lets a kind of shape show only a part of its picture.
    virtual void cropPicture(DrawCommand&) const {}

private:
    Size cornerRadii() const;
    DrawCommand bareFigure() const;
    std::optional<DrawCommand> filledFigure() const;

    Size _size;
    double _cornerRadius = 0;
    std::shared_ptr<const Polygon> _polygon;
    Paint _paint = white;
    std::shared_ptr<const Picture> _picture;
    Rgba _tint = white;
};

/// A line of any width through a list of points in its parent's coordinates, with round joints
/// and ends. Its position is that of its first point, and it ignores its anchor.
class Line : public DisplayObject {
public:
    Line() = default;
    Line(Scene& scene, std::vector<Point> points);

    double strokeWidth = 1;
    Rgba strokeColour = white;

    void append(Point point);

protected:
    Bounds localBounds() const override;
    bool isAnchored() const override { return false; }
    bool contains(Point local) const override;
    void paint(const Canvas& canvas) const override;

private:
    Point _origin;
    /// Measured from the origin. Draw lists share it, so it is replaced and never changed.
    std::shared_ptr<const std::vector<Point>> _points = std::make_shared<std::vector<Point>>();
};

} // namespace engine
