/*
 * Keeps the player's ink as strokes of points, shows each as a line that grows point by point, and
 * renders everything again on a separate sheet to write a picture. Showing and saving share
 * paint() and differ in the colour they give it. The strokes stay in memory after a save, so a
 * later save starts again from the earlier picture and adds them all, with no ink laid down twice.
 */
#include "zarn/photoAlbum/drawing.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/libs/colour/colour.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/photoAlbum/print.h"

namespace adventure {
namespace {

using Pondrel::settings;

constexpr Rgba defaultPenColour{116 / 255.0, 195 / 255.0, 12 / 255.0};
constexpr double defaultPenSize = 2;
/// The same on every screen, so that saving an earlier drawing again does not blur it.
constexpr double savedPixelsPerUnit = 2;

} // namespace

Drawing::Drawing(const Handle<engine::Group>& parent, Size size,
                 std::optional<engine::FilePath> earlier)
    : _size(size), _earlier(std::move(earlier)), _visual(display().newGroup(parent)) {
    if (_earlier) _earlierLayer = print::newLayer(_visual, *_earlier, size);
}

void Drawing::beginStroke() {
    const auto colour = Pondrel::Colour::hexToRGB(settings().text("photoAlbumPenColor"));
    _strokes.push_back({colour.value_or(defaultPenColour),
                        settings().number("photoAlbumPenSize", defaultPenSize)});
}

void Drawing::draw(Point point) {
    if (_strokes.empty()) beginStroke();
    Stroke& stroke = _strokes.back();
    if (!stroke.points.empty() && stroke.points.back() == point) return;
    stroke.points.push_back(point);
    if (stroke.points.size() == 1) {
        _line = paint(_visual, stroke, zarn->modeColour(stroke.colour));
    } else {
        _line->append(point);
    }
}

Handle<engine::Line> Drawing::paint(const Handle<engine::Group>& parent, const Stroke& stroke,
                                    Rgba colour) {
    // With its first point twice, a stroke that goes nowhere is a dot.
    std::vector points{stroke.points.front()};
    points.insert(points.end(), stroke.points.begin(), stroke.points.end());
    const auto line = display().newLine(parent, std::move(points));
    line->strokeWidth = stroke.width;
    line->strokeColour = colour;
    return line;
}

void Drawing::clear() {
    _visual->removeChildren();
    // With no strokes left, the next draw() begins a new one with a new line, and so does not
    // append to the line just removed.
    _strokes.clear();
    _earlier.reset();
}

bool Drawing::save(const engine::FilePath& file) const {
    const Owned<engine::Snapshot> sheet = display().newSnapshot({}, _size);
    sheet->setAnchor(0, 0);
    // The earlier picture goes in first so that the new strokes lie over it.
    if (_earlier) print::newLayer(sheet, *_earlier, _size)->modeEffect.reset();
    for (const Stroke& stroke : _strokes) {
        // beginStroke() adds a stroke before it has a point, and paint() reads the first point.
        if (!stroke.points.empty()) paint(sheet, stroke, stroke.colour);
    }
    return display().save(
        {.what = sheet, .includeOffscreen = true, .pixelsPerUnit = savedPixelsPerUnit}, file);
}

} // namespace adventure
