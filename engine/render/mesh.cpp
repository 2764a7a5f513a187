/*
 * Turns a draw command into vertices in pixels and triangle indices. Boxes, polygons and paths
 * become outlines in pixels; rings are laid along these at pixel offsets, and the bands between
 * rings carry the fade at the edges. Hard boxes and particles skip the rings and become plain
 * quads. Indices rely on vertices being appended ring by ring, and run hands the mesh away, so a
 * Tessellator serves one command.
 */
#include "engine/render/mesh.h"

#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"
#include "engine/render/polygon.h"

#include <numbers>

namespace engine {
namespace {

using Outline = std::vector<Point>;

// The fringe straddles the outline: full coverage half a pixel inside, none half a pixel outside.
constexpr double halfPixel = 0.5;
constexpr double quarterTurn = std::numbers::pi / 2;

// A zero vector stays zero instead of dividing by its length, so in mitres two normals that cancel
// leave their corner in place.
Point unit(Point vector) {
    const double length = std::hypot(vector.x, vector.y);
    return length > 0 ? vector * (1 / length) : Point{};
}

/// Adds a quarter of an ellipse, in steps too short to be seen at `pixelsPerUnit`.
void addQuarter(Outline& outline, Point centre, Size radii, double from, double pixelsPerUnit) {
    const double radiusPixels = std::max(radii.width, radii.height) * pixelsPerUnit;
    // A radius of 16 pixels takes 6 steps, one of 100 takes 15, and beyond 1764 it is 64. A zero
    // radius takes none, and the loop adds the centre alone.
    const int steps = static_cast<int>(std::min(std::ceil(1.5 * std::sqrt(radiusPixels)), 64.0));
    for (int step = 0; step <= steps; ++step) {
        const double angle = from + quarterTurn * step / std::max(steps, 1);
        outline.push_back(centre +
                          Point{radii.width * std::cos(angle), radii.height * std::sin(angle)});
    }
}

// Corners that coincide leave an edge without a direction, which would spoil the mitre. The
// outline is closed, so the last is compared with the first too.
void dropRepeats(Outline& outline) {
    const auto isSame = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
    outline.erase(std::unique(outline.begin(), outline.end(), isSame), outline.end());
    if (outline.size() > 1 && isSame(outline.front(), outline.back())) outline.pop_back();
}

/// For each corner, the step that moves both of its edges outwards by one.
Outline mitres(const Outline& outline) {
    // A transform that mirrors reverses the way an outline runs; the sign keeps the normals
    // pointing out.
    const double outwards = signedArea(outline) < 0 ? -1 : 1;
    const auto normalAfter = [&](std::size_t i) {
        const Point along = unit(outline[(i + 1) % outline.size()] - outline[i]);
        return Point{along.y, -along.x} * outwards;
    };
    Outline steps;
    // The outline must not be empty, or this index wraps round; addRings returns before that.
    Point before = normalAfter(outline.size() - 1);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point after = normalAfter(i);
        const Point mean = (before + after) * 0.5;
        // The mean of two unit normals shrinks as a corner sharpens, and dividing by its length
        // makes up for it: at a right angle the mean (0.5, -0.5) has length 0.707 and gives the
        // step (1, -1). The lower bound of 1/3 limits a step to 3.
        const double length = std::max(std::hypot(mean.x, mean.y), 1 / longestMitre);
        steps.push_back(unit(mean) * (1 / length));
        before = after;
    }
    return steps;
}

std::array<float, 4> premultiplied(Rgba colour) {
    const double alpha = std::clamp(colour.a, 0.0, 1.0);
    const auto scaled = [&](double value) {
        return static_cast<float>(std::clamp(value, 0.0, 1.0) * alpha);
    };
    return {scaled(colour.r), scaled(colour.g), scaled(colour.b), scaled(1)};
}

std::array<float, 2> floats(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

double progressAlong(Gradient::Direction direction, Point uv) {
    switch (direction) {
    case Gradient::Direction::Down: return uv.y;
    case Gradient::Direction::Up: return 1 - uv.y;
    case Gradient::Direction::Right: return uv.x;
    case Gradient::Direction::Left: return 1 - uv.x;
    }
    return 0;
}

class Tessellator {
public:
    explicit Tessellator(const DrawCommand& command)
        : _command(command),
          _uvFromPixel((command.transform * Transform::onto(command.area)).inverse()) {}

    Mesh run() && {
        std::visit([this](const auto& figure) { add(figure); }, _command.figure);
        return std::move(_mesh);
    }

private:
    /// A copy of an outline, moved outwards by `offset` pixels.
    struct Ring {
        double offset;
        double coverage;
    };

    void add(const Box& box) {
        if (_command.hasHardEdges()) return addHardBox();
        if (_command.strokeWidth > 0) return stroke(outlineOf(box, _command.area));

        // What is thinner than a pixel is drawn a pixel wide, and fainter.
        const Size own = _command.area.size();
        // One over the scale is a pixel in the command's units. At scale 1, a box of 0.25 by 10 is
        // drawn as 1 by 10 with coverage 0.25.
        const Size drawn{std::max(own.width, 1 / _command.transform.xScale()),
                         std::max(own.height, 1 / _command.transform.yScale())};
        fillConvex(outlineOf(box, Bounds::around(_command.area.centre(), drawn)),
                   own.width / drawn.width * own.height / drawn.height);
    }

    void add(const std::shared_ptr<const Polygon>& polygon) {
        // A polygon keeps the corners it was made with, and is stretched over the area.
        const Transform toPixels = _command.transform * Transform::onto(_command.area) *
                                   Transform::onto(boundsOf(polygon->corners())).inverse();
        Outline outline;
        for (const Point corner : polygon->corners()) outline.push_back(toPixels(corner));
        if (_command.strokeWidth > 0) return stroke(outline);

        // The polygon's triangles index its corners, and the first ring holds these in the same
        // order, so adding `first` is enough. Dropping repeats from this outline would break that
        // match.
        const auto first = addRings(outline, {{-halfPixel, 1}, {halfPixel, 0}});
        for (const auto index : polygon->triangles()) _mesh.indices.push_back(first + index);
    }

    void add(const Path& path) {
        const double width = strokePixels();
        const Size radii{std::max(width, 1.0) / 2, std::max(width, 1.0) / 2};
        const auto& points = *path.points;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point from = _command.transform(points[i - 1]);
            const Point to = _command.transform(points[i]);
            const double heading = std::atan2(to.y - from.y, to.x - from.x);
            Outline capsule;
            // Quarters -1 and 0 form the cap around `to`, 1 and 2 the one around `from`. The
            // points are in pixels already, hence a scale of 1.
            for (int quarter = -1; quarter < 3; ++quarter) {
                addQuarter(capsule, quarter < 1 ? to : from, radii, heading + quarter * quarterTurn,
                           1);
            }
            dropRepeats(capsule);
            fillConvex(capsule, std::min(width, 1.0));
        }
    }

    void add(const Particles& particles) {
        for (const Particle& particle : particles.all) {
            const Transform toPixels =
                _command.transform * Transform::placement(particle.position, particle.rotation,
                                                          particle.size, particle.size);
            auto colour =
                premultiplied(particle.colour.withAlpha(particle.colour.a * _command.colour.a));
            // The colour is already scaled by alpha, so under premultiplied blending a zero here
            // adds it without hiding what is behind.
            if (particles.isAdditive) colour[3] = 0;
            // Comes before the vertices, while nextIndex still names the first of them.
            addFan(nextIndex(), 4);
            for (const Point uv : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
                _mesh.vertices.push_back(
                    {floats(toPixels(uv - unitSquare.centre())), floats(uv), colour});
            }
        }
    }

    void addHardBox() {
        const Bounds box = _command.pixelBounds();
        addFan(nextIndex(), 4);
        addVertex({box.xMin, box.yMin}, 1);
        addVertex({box.xMax, box.yMin}, 1);
        addVertex({box.xMax, box.yMax}, 1);
        addVertex({box.xMin, box.yMax}, 1);
    }

    Outline outlineOf(const Box& box, const Bounds& area) const {
        const Size radii = box.cornerRadii;
        const Bounds inner{area.xMin + radii.width, area.yMin + radii.height,
                           area.xMax - radii.width, area.yMax - radii.height};
        const double scale = std::max(_command.transform.xScale(), _command.transform.yScale());
        Outline outline;
        addQuarter(outline, {inner.xMax, inner.yMax}, radii, 0, scale);
        addQuarter(outline, {inner.xMin, inner.yMax}, radii, quarterTurn, scale);
        addQuarter(outline, {inner.xMin, inner.yMin}, radii, 2 * quarterTurn, scale);
        addQuarter(outline, {inner.xMax, inner.yMin}, radii, 3 * quarterTurn, scale);
        for (Point& point : outline) point = _command.transform(point);
        // Runs after the transform, so the tolerance is in pixels. Quarters meet in one point
        // where the radii take up a whole side.
        dropRepeats(outline);
        return outline;
    }

    double strokePixels() const { return _command.strokeWidth * _command.transform.meanScale(); }

    // A fan from one corner fills only convex outlines; polygons bring their own triangles
    // instead.
    void fillConvex(const Outline& outline, double coverage) {
        addFan(addRings(outline, {{-halfPixel, coverage}, {halfPixel, 0}}), outline.size());
    }

    void stroke(const Outline& outline) {
        // A width of 4 gives offsets -2.5, -1.5, 1.5 and 2.5, so coverage is half at the true
        // edges. Below one pixel `solid` is 0, the middle band has no area, and the coverage falls
        // instead.
        const double solid = std::max(strokePixels() / 2 - halfPixel, 0.0);
        const double coverage = std::min(strokePixels(), 1.0);
        addRings(outline, {{-solid - 1, 0}, {-solid, coverage}, {solid, coverage}, {solid + 1, 0}});
    }

    /// Adds the rings and the bands between them; gives the index of the first ring's first corner.
    std::uint32_t addRings(const Outline& outline, std::initializer_list<Ring> rings) {
        const auto first = nextIndex();
        if (outline.empty()) return first;
        const auto count = static_cast<std::uint32_t>(outline.size());
        const Outline steps = mitres(outline);
        for (const Ring ring : rings) {
            for (std::size_t i = 0; i < count; ++i) {
                addVertex(outline[i] + steps[i] * ring.offset, ring.coverage);
            }
        }
        // Only indices are added here, so nextIndex stays put and the loop stops before the last
        // ring. Two rings of 4 make one band.
        for (auto inner = first; inner + count < nextIndex(); inner += count) {
            for (std::uint32_t i = 0; i < count; ++i) {
                const auto a = inner + i;
                // Wraps round to close the band: with 4 corners from index 0, the last pair of
                // triangles is 3, 0, 4 and 3, 4, 7.
                const auto b = inner + (i + 1) % count;
                _mesh.indices.insert(_mesh.indices.end(),
                                     {a, b, b + count, a, b + count, a + count});
            }
        }
        return first;
    }

    void addFan(std::uint32_t first, std::size_t count) {
        // Four corners from index 8 give 8, 9, 10 and 8, 10, 11; fewer than three give nothing.
        for (std::uint32_t i = 2; i < count; ++i) {
            _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
        }
    }

    void addVertex(Point pixel, double coverage) {
        const Point uv = _uvFromPixel(pixel);
        auto colour = premultiplied(_command.colour.withAlpha(_command.colour.a * coverage));
        if (const auto& gradient = _command.gradient) {
            const auto from = premultiplied(gradient->from);
            const auto to = premultiplied(gradient->to);
            // A fringe vertex can lie just outside the area, where the progress would leave the
            // range from 0 to 1.
            const double progress = std::clamp(progressAlong(gradient->direction, uv), 0.0, 1.0);
            for (std::size_t i = 0; i < colour.size(); ++i) {
                // Both factors are premultiplied, and so is their product. Coverage is already in
                // the colour, so it fades the gradient as well.
                colour[i] *= std::lerp(from[i], to[i], static_cast<float>(progress));
            }
        }
        _mesh.vertices.push_back({floats(pixel), floats(uv), colour});
    }

    std::uint32_t nextIndex() const { return static_cast<std::uint32_t>(_mesh.vertices.size()); }

    const DrawCommand& _command;
    Transform _uvFromPixel;
    Mesh _mesh;
};

} // namespace

Mesh tessellate(const DrawCommand& command) {
    return Tessellator(command).run();
}

} // namespace engine
