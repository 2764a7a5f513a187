/*
 * Turns a box, rounded or not, or a polygon into draw commands for its fill and its stroke. The
 * paint and the picture loaded for it are kept side by side: setting the fill replaces both, and
 * drawing looks at the picture first. The size is held apart from a polygon's corners, so hit
 * tests map between the two.
 */
#include "engine/display/shape.h"

#include "engine/display/scene.h"
#include "engine/render/bounds.h"
#include "engine/render/polygon.h"

namespace engine {

Shape::Shape(Scene& scene, Size size, double cornerRadius)
    : DisplayObject(scene), _cornerRadius(std::max(cornerRadius, 0.0)) {
    Shape::setSize(size);
}

// The vertices are measured for the size before the body moves them away.
Shape::Shape(Scene& scene, std::vector<Point> vertices) : Shape(scene, boundsOf(vertices).size()) {
    _polygon = std::make_shared<const Polygon>(std::move(vertices));
}

Shape::Shape(Scene& scene, Size size, const FilePath& path, std::shared_ptr<const Picture> picture)
    : Shape(scene, size) {
    _paint = ImagePaint{path};
    _picture = std::move(picture);
}

void Shape::setFill(Paint paint) {
    _paint = std::move(paint);
    const auto* image = std::get_if<ImagePaint>(&_paint);
    // Without a scene, or when loading fails, the picture is null: the paint is remembered but
    // nothing is filled.
    _picture = image && scene() ? scene()->load(scene()->variantOf(image->path)) : nullptr;
}

const Paint& Shape::fill() const {
    return _paint;
}

Rgba Shape::fillColour() const {
    const auto* colour = std::get_if<Rgba>(&_paint);
    // For any paint but a solid colour this is the tint, which outlives a change of fill.
    return colour ? *colour : _tint;
}

void Shape::setSize(Size size) {
    // With 0 as the first argument, std::max gives 0 for NaN as well as for negative sizes.
    _size = {std::max(0.0, size.width), std::max(0.0, size.height)};
}

void Shape::setFillColour(Rgba colour) {
    // Pictures and textures stay and are tinted; a gradient or an absent fill gives way to the
    // solid colour.
    if (std::holds_alternative<ImagePaint>(_paint) ||
        std::holds_alternative<std::shared_ptr<Texture>>(_paint)) {
        _tint = colour;
    } else {
        _paint = colour;
    }
}

std::optional<Bounds> Shape::extent(const Transform& map) const {
    // Half of the stroke lies outside the edge: a width of 4 adds 2 on each side.
    return map(grown(localBounds(), std::max(strokeWidth, 0.0) / 2));
}

bool Shape::contains(Point local) const {
    if (isEmpty(localBounds()) || !localBounds().contains(local)) return false;
    if (_polygon) {
        // If the corners span 100 units and the shape is now 200 wide, a point 50 from its left
        // edge is tested 25 from theirs.
        const Point uv = Transform::onto(localBounds()).inverse()(local);
        return _polygon->contains(Transform::onto(boundsOf(_polygon->corners()))(uv));
    }
    const Size radii = cornerRadii();
    // How far the point is past the start of the rounding. In a 100 by 60 box with radius 10, (47,
    // 27) gives 7 and 7, about 0.99 of the radius, so inside; (48, 28) gives about 1.13, outside.
    // Square corners return before the division by a zero radius.
    const Point intoCorner{std::abs(local.x) - (_size.width / 2 - radii.width),
                           std::abs(local.y) - (_size.height / 2 - radii.height)};
    return intoCorner.x <= 0 || intoCorner.y <= 0 ||
           std::hypot(intoCorner.x / radii.width, intoCorner.y / radii.height) <= 1;
}

void Shape::paint(const Canvas& canvas) const {
    // The fill goes first so that the stroke lies over it; the stroke is drawn even without a
    // fill.
    if (auto filled = filledFigure()) canvas.draw(std::move(*filled));
    if (!(strokeWidth > 0)) return;
    DrawCommand stroke = bareFigure();
    stroke.strokeWidth = strokeWidth;
    stroke.colour = strokeColour;
    canvas.draw(std::move(stroke));
}

Size Shape::cornerRadii() const {
    const Size half{_size.width / 2, _size.height / 2};
    if (_cornerRadius == fullyRound) return half;
    // Capped at the shorter half, so 50 on a 100 by 40 box becomes 20. Only the fully round case
    // has unequal radii, which make an ellipse.
    const double radius = std::min({_cornerRadius, half.width, half.height});
    return {radius, radius};
}

DrawCommand Shape::bareFigure() const {
    DrawCommand command{
        .figure = Box{cornerRadii()}, .area = localBounds(), .colour = fillColour()};
    if (_polygon) command.figure = _polygon;
    return command;
}

std::optional<DrawCommand> Shape::filledFigure() const {
    DrawCommand command = bareFigure();
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(&_paint);
    if (_picture) {
        command.source = _picture;
        cropPicture(command);
    } else if (texture && *texture && !(*texture)->shown()->bytes.empty()) {
        command.source = (*texture)->shown();
    } else if (const auto* gradient = std::get_if<Gradient>(&_paint)) {
        command.gradient = *gradient;
    } else if (!std::holds_alternative<Rgba>(_paint)) {
        // Reached with no fill, a picture that did not load or a texture without bytes; going on
        // would draw a plain block in the tint.
        return std::nullopt;
    }
    return command;
}

} // namespace engine
