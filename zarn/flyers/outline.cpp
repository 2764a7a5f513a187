/*
 * Turns the opaque pixels of a picture into a polygon around the picture's centre and tests points
 * against it. Points are converted to the picture's own coordinates first, so the vertices stay as
 * they are when it moves. The red stroke is only a debugging aid and plays no part in the test.
 */
#include "zarn/flyers/outline.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/render/bounds.h"
#include "zarn/core/core.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/maths/maths.h"

namespace adventure {
namespace {

constexpr double coarsenessTexels = 2;

std::string companionOf(std::string path) {
    // Turns "map.png" into "map-outline.png". Without a dot, rfind gives npos and the minimum puts
    // the suffix at the end.
    return path.insert(std::min(path.rfind('.'), path.size()), "-outline");
}

/// The file's outline when it is stretched to `size` around the origin.
std::vector<Point> traceFile(const std::string& path, Size size) {
    const auto pixels = Pondrel::files().exists(path) ? display().imageSize(path) : std::nullopt;
    if (!pixels) return {};
    std::vector<Point> points = display().traceOutline(path, coarsenessTexels);
    for (Point& point : points) {
        // In a file 200 pixels wide shown 100 wide, pixel 150 lands at (0.75 - 0.5) * 100 = 25. A
        // companion of another resolution therefore still fits the picture.
        point = {(point.x / pixels->width - 0.5) * size.width,
                 (point.y / pixels->height - 0.5) * size.height};
    }
    return points;
}

} // namespace

std::optional<Outline> Outline::trace(const Handle<engine::DisplayObject>& image,
                                      const std::string& path) {
    // An empty trace, from a missing file or one without an outline, leads on to the next
    // candidate.
    for (const std::string& file : {companionOf(path), path}) {
        auto vertices = traceFile(file, image->size());
        if (!vertices.empty()) return Outline(image, std::move(vertices));
    }
    return std::nullopt;
}

// _vertices and _bounds have to stay declared before _stroke, which is built from both.
Outline::Outline(const Handle<engine::DisplayObject>& image, std::vector<Point> vertices)
    : _image(image), _vertices(std::move(vertices)), _bounds(engine::boundsOf(_vertices)),
      _stroke(
          display().newPolygon(image->parent(), image->position() + _bounds.centre(), _vertices)) {
    _stroke->setFill({});
    _stroke->strokeColour = {1, 0, 0};
    _stroke->strokeWidth = 1;
    _stroke->isVisible = false;
}

bool Outline::pointInBounds(Point point) const {
    return Pondrel::Maths::pointInPolygon(_image->contentToLocal(point), _vertices);
}

void Outline::update() {
    const auto& cursor = Pondrel::cursor();
    _stroke->isVisible =
        zarn->isDebugEnabled() && !cursor.onMobile() && pointInBounds(cursor.getPosition());
}

} // namespace adventure
