#pragma once

#include "engine/display/paint.h"
#include "engine/display/particles.h"
#include "engine/render/colour_matrix.h"
#include "engine/render/transform.h"

#include <optional>
#include <vector>

// A draw list is plain data that says everything about a picture. Whatever it points to never
// changes, so two lists that compare equal give the same pixels.

namespace engine {

class Polygon;
class TextLayout;
struct Bitmap;
struct DrawCommand;
struct Kernel;
struct Picture;

/// A rectangle whose corners are quarters of an ellipse with these radii.
struct Box {
    Size cornerRadii{};

    friend bool operator==(const Box&, const Box&) = default;
};

/// An open line with round joints and ends.
struct Path {
    std::shared_ptr<const std::vector<Point>> points{};

    friend bool operator==(const Path&, const Path&) = default;
};

struct Particles {
    std::vector<Particle> all{};
    /// They add their light to what is below, and hide none of it.
    bool isAdditive = false;

    friend bool operator==(const Particles&, const Particles&) = default;
};

using Figure = std::variant<Box, std::shared_ptr<const Polygon>, Path, Particles>;

/// Text as white on nothing, at so many pixels to the unit.
struct Lettering {
    std::shared_ptr<const TextLayout> layout{};
    Size scale{};
    bool isOnPixelGrid = false;

    friend bool operator==(const Lettering&, const Lettering&) = default;
};

/// A picture made by commands: the screen, a capture, or a step on the way to an effect.
struct Layer {
    /// The whole pixels it holds, in the space that its commands draw into.
    Bounds window{};
    /// Without `{}`, which would build the vector here, before a DrawCommand is complete: a list
    /// that starts empty is written `Layer{window, {}}`.
    std::vector<DrawCommand> commands;

    friend bool operator==(const Layer&, const Layer&);
};

/// Where a figure's pixels come from; the monostate is plain white.
using Source = std::variant<std::monostate, std::shared_ptr<const Picture>,
                            std::shared_ptr<const Bitmap>, Lettering, Layer>;

struct KernelCall {
    std::shared_ptr<const Kernel> kernel{};
    /// One for each of the kernel's parameters.
    std::vector<double> values{};
    /// Set for a time-driven kernel, which makes each frame's list differ from the last.
    std::optional<double> seconds{};

    friend bool operator==(const KernelCall&, const KernelCall&) = default;
};

struct PlacedMask {
    std::shared_ptr<const Picture> picture{};
    /// From the unit square to pixels.
    Transform transform{};

    friend bool operator==(const PlacedMask&, const PlacedMask&) = default;
};

struct DrawCommand {
    Figure figure{};
    /// The box around the figure, in its own coordinates.
    Bounds area{};
    /// Above 0, the figure's outline is drawn and not its inside.
    double strokeWidth = 0;

    Source source{};
    /// From the unit square across `area` to the unit square across the source.
    Transform sourceMap{};
    /// The source holds other frames beside the one mapped, which must not seep in.
    bool isSheetFrame = false;
    std::optional<KernelCall> kernel{};
    Rgba colour = white;
    std::optional<Gradient> gradient{};
    std::optional<ColourMatrix> colourMatrix{};
    std::optional<PlacedMask> mask{};

    /// From the figure's coordinates to pixels.
    Transform transform{};
    /// In whole pixels.
    Bounds clip{};

    /// A plain upright rectangle. Its edges go to the nearest pixels unsmoothed, which is quickest
    /// and leaves no seam between neighbours.
    bool hasHardEdges() const;
    /// The whole pixels that it may touch.
    Bounds pixelBounds() const;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

} // namespace engine
