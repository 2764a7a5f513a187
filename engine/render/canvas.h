#pragma once

#include "engine/render/draw_list.h"

#include <functional>

namespace engine {

/// Writes a layer's draw list. It is a small value that carries what a parent hands down to its
/// children: transform, alpha, clip and colour mixing.
class Canvas {
public:
    using Painter = std::function<void(const Canvas&)>;

    /// `transform` leads from the coordinates drawn in to the layer's pixels.
    Canvas(Layer& layer, const Transform& transform);

    const Transform& transform() const { return _transform; }
    bool isAtFullAlpha() const { return _alpha == 1; }

    Canvas transformed(const Transform& inner) const;
    Canvas faded(double alpha) const;
    Canvas recoloured(const ColourMatrix& matrix) const;
    /// Shows nothing outside the upright box around `area`.
    Canvas clipped(const Bounds& area) const;

    /// Adds a command, unless nothing of it would show.
    void draw(DrawCommand command) const;
    void drawText(const std::shared_ptr<const TextLayout>& layout, Rgba colour) const;

    /// Draws the part of a painting inside `area` as one picture, which fades as a whole.
    void drawFlattened(const Bounds& area, const Painter& paint) const;
    void drawThroughKernel(const Bounds& area, KernelCall call, const Painter& paint) const;
    /// `deviation` is the Gaussian's, in the coordinates drawn in.
    void drawBlurred(const Bounds& area, double deviation, const Painter& paint) const;
    /// `placement` leads from the unit square across the mask to the coordinates drawn in.
    void drawMasked(std::shared_ptr<const Picture> mask, const Transform& placement,
                    const Painter& paint) const;

private:
    /// The painting by itself, as far as it lies in both `area` and `limit`.
    Layer record(const Bounds& area, const Bounds& limit, const Painter& paint) const;
    void add(DrawCommand command) const;

    Layer* _layer;
    Transform _transform;
    Bounds _clip;
    double _alpha = 1;
    std::optional<ColourMatrix> _colourMatrix;
};

} // namespace engine
