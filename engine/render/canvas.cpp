/*
 * Records drawing as commands in a layer, under a transform, clip, alpha and colour matrix.
 * `transformed`, `faded`, `recoloured` and `clipped` return changed copies, so a caller's canvas
 * keeps its state. Effects that need a finished picture let the painter record into a layer of its
 * own, which can then become the source of one outer command. A canvas's commands end in `add`,
 * which applies alpha and colour matrix and drops what cannot show. The canvas only points at its
 * layer, which has to outlive it.
 */
#include "engine/render/canvas.h"

#include "engine/render/bounds.h"
#include "engine/render/built_in_kernels.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// How far beyond what shows a kernel can still read its object, in pixels.
constexpr double kernelReach = 64;
constexpr double largestLetteringPixels = 8000;

/// Shows a layer where it was drawn, through a figure that covers `area`.
DrawCommand showing(Layer layer, const Bounds& area, const Transform& transform) {
    // From the figure's unit square to pixels and on to the layer's unit square. With a window
    // from 100 to 300 and an area on pixels 150 to 250, 0 goes to 0.25 and 1 to 0.75.
    const Transform sourceMap =
        Transform::onto(layer.window).inverse() * transform * Transform::onto(area);
    // Copied first, since the initialisers run in order and the layer is moved away before
    // `.clip`.
    const Bounds clip = layer.window;
    return {.area = area,
            .source = std::move(layer),
            .sourceMap = sourceMap,
            .transform = transform,
            .clip = clip};
}

Layer blurredAlong(Layer layer, Point direction, double deviation) {
    const Bounds window = layer.window;
    DrawCommand pass = showing(std::move(layer), window, {});
    pass.kernel = blurPass(direction, deviation);
    Layer result{window, {}};
    result.commands.push_back(std::move(pass));
    return result;
}

/// Whether a kernel can read the command's own source, with no picture in between.
bool isBarePicture(const DrawCommand& command, const Bounds& area, const Transform& transform) {
    const Box* box = std::get_if<Box>(&command.figure);
    return box && *box == Box{} && command.area == area && command.transform == transform &&
           !std::holds_alternative<std::monostate>(command.source) && !command.kernel &&
           !command.mask && !command.colourMatrix;
}

} // namespace

Canvas::Canvas(Layer& layer, const Transform& transform)
    : _layer(&layer), _transform(transform), _clip(layer.window) {}

Canvas Canvas::transformed(const Transform& inner) const {
    Canvas canvas = *this;
    canvas._transform = _transform * inner;
    return canvas;
}

Canvas Canvas::faded(double alpha) const {
    Canvas canvas = *this;
    canvas._alpha *= std::clamp(alpha, 0.0, 1.0);
    return canvas;
}

Canvas Canvas::recoloured(const ColourMatrix& matrix) const {
    Canvas canvas = *this;
    canvas._colourMatrix = _colourMatrix.value_or(ColourMatrix{}) * matrix;
    return canvas;
}

Canvas Canvas::clipped(const Bounds& area) const {
    Canvas canvas = *this;
    // Clips are upright and on whole pixels, so a turned area is not followed exactly.
    canvas._clip = intersection(_clip, rounded(_transform(area)));
    return canvas;
}

void Canvas::draw(DrawCommand command) const {
    // Replaces whatever the command held, which `drawBlurred` counts on.
    command.transform = _transform;
    command.clip = _clip;
    add(std::move(command));
}

void Canvas::drawText(const std::shared_ptr<const TextLayout>& layout, Rgba colour) const {
    const Bounds ink = layout->ink();
    if (isEmpty(ink) || !_transform.isInvertible()) return;

    // Upright text is made for exactly its pixels. Turned text has to be resampled, so it is made
    // finer, and in coarse steps that spare making it again at every angle.
    const bool isSquare = _transform.isUpright() || (_transform.a == 0 && _transform.d == 0);
    const auto fineness = [&](double scale, double extent) {
        // Turned scales from about 1.30 to 1.54 all give 2.83: four times the log2 rounds to 2, a
        // quarter of which plus 1 is 1.5.
        const double wanted =
            isSquare ? scale : std::exp2(std::round(4 * std::log2(scale)) / 4 + 1);
        return std::min(wanted, largestLetteringPixels / extent);
    };
    const Size exact{_transform.xScale(), _transform.yScale()};
    const Size scale{fineness(exact.width, ink.width()), fineness(exact.height, ink.height())};
    // False when the limit above cut the scale, as the picture is then stretched after all.
    const bool isOnPixelGrid = isSquare && scale == exact;

    Transform transform = _transform * Transform::scaling(1 / scale.width, 1 / scale.height);
    if (isOnPixelGrid) {
        transform.tx = std::round(transform.tx);
        transform.ty = std::round(transform.ty);
    }
    add({.area = layout->pixelWindow(scale),
         .source = Lettering{layout, scale, isOnPixelGrid},
         .colour = colour,
         .transform = transform,
         .clip = _clip});
}

void Canvas::drawFlattened(const Bounds& area, const Painter& paint) const {
    // Upright and unfaded, clipping gives the same picture for one pass over the pixels less.
    if (isAtFullAlpha() && _transform.isUpright()) return paint(clipped(area));
    // Through a layer, overlapping parts fade as one picture instead of showing through each
    // other.
    Layer layer = record(area, _clip, paint);
    if (!layer.commands.empty()) add(showing(std::move(layer), area, _transform));
}

void Canvas::drawThroughKernel(const Bounds& area, KernelCall call, const Painter& paint) const {
    // The picture reaches past the clip, so that a kernel finds the object's pixels there; `add`
    // brings the clip back.
    Layer layer = record(area, grown(_clip, kernelReach), paint);
    if (layer.commands.empty()) return;

    const bool isBare =
        layer.commands.size() == 1 && isBarePicture(layer.commands.front(), area, _transform);
    DrawCommand command =
        isBare ? std::move(layer.commands.front()) : showing(std::move(layer), area, _transform);
    command.kernel = std::move(call);
    add(std::move(command));
}

void Canvas::drawBlurred(const Bounds& area, double deviation, const Painter& paint) const {
    // The wider the blur, the smaller the picture that it needs.
    const double pixels = deviation * _transform.meanScale();
    // A blur of 8 pixels is done at a quarter of the size with a deviation of 2.
    const double reduction = std::max(pixels / widestBlurPass, 1.0);
    const Transform shrink = Transform::scaling(1 / reduction, 1 / reduction);

    // Only pixels wholly inside the area are kept, or its edges would blur into transparency.
    const Bounds small = shrink(intersection(_transform(area), grown(_clip, 3 * pixels)));
    Layer layer{{std::ceil(small.xMin), std::ceil(small.yMin), std::floor(small.xMax),
                 std::floor(small.yMax)},
                {}};
    if (isEmpty(layer.window)) return;
    paint(Canvas(layer, shrink * _transform));
    if (layer.commands.empty()) return;

    // Two passes of 13 samples do the work of one with 13 by 13.
    layer = blurredAlong(std::move(layer), {1, 0}, pixels / reduction);
    layer = blurredAlong(std::move(layer), {0, 1}, pixels / reduction);
    // The source map is made with the shrunk transform, while `draw` puts the full one back, so
    // the picture is enlarged to its place.
    draw(showing(std::move(layer), area, shrink * _transform));
}

void Canvas::drawMasked(std::shared_ptr<const Picture> mask, const Transform& placement,
                        const Painter& paint) const {
    if (!placement.isInvertible()) return;
    Layer layer = record(placement(unitSquare), _clip, paint);
    if (layer.commands.empty()) return;

    const Bounds window = layer.window;
    // A command holds one mask, so one that already has a mask, like several commands together, is
    // first shown as a single picture.
    const bool isAlone = layer.commands.size() == 1 && !layer.commands.front().mask;
    DrawCommand command =
        isAlone ? std::move(layer.commands.front()) : showing(std::move(layer), window, {});
    command.mask = PlacedMask{std::move(mask), _transform * placement};
    add(std::move(command));
}

Layer Canvas::record(const Bounds& area, const Bounds& limit, const Painter& paint) const {
    // The new canvas takes over only the transform: alpha and colour matrix wait for the command
    // that `add` receives, or they would count twice.
    Layer layer{intersection(rounded(_transform(area)), limit), {}};
    if (!isEmpty(layer.window)) paint(Canvas(layer, _transform));
    return layer;
}

void Canvas::add(DrawCommand command) const {
    command.colour.a *= _alpha;
    command.clip = intersection(command.clip, _clip);
    if (_colourMatrix) {
        command.colourMatrix = *_colourMatrix * command.colourMatrix.value_or(ColourMatrix{});
    }
    // A level line has no height but shows through its stroke.
    const bool hasExtent = !isEmpty(command.area) || command.strokeWidth > 0;
    if (command.colour.a > 0 && hasExtent && command.transform.isInvertible() &&
        !isEmpty(command.pixelBounds())) {
        _layer->commands.push_back(std::move(command));
    }
}

} // namespace engine
