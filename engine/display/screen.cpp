/*
 * Fits a content area of fixed size onto a screen whose pixel size may change. Each resize works
 * out the viewport first and ranks the picture suffixes after it, since the ranking depends on the
 * resulting scale. The conversions between pixels and content read the same viewport.
 */
#include "engine/display/screen.h"

#include "engine/render/bounds.h"

namespace engine {
namespace {

/// The content size is rounded to whole units, which must not cost the screen a sliver of a bar.
double withoutSliver(double wanted, double available, double pixelsPerUnit) {
    // With 2 pixels per unit and 1,000 available, 998.5 becomes the full 1,000, while 990 stays
    // and leaves bars.
    return available - wanted < pixelsPerUnit ? available : std::max(std::round(wanted), 1.0);
}

} // namespace

Screen::Screen(ContentLayout layout, Size pixelSize) : _layout(std::move(layout)) {
    // rankSuffixes() relies on this ascending order.
    std::ranges::sort(_layout.imageSuffixes, {}, &ImageSuffix::threshold);
    resize(pixelSize, std::nullopt);
}

void Screen::resize(Size pixelSize, std::optional<Bounds> safePixels) {
    _pixelSize = {std::max(pixelSize.width, 1.0), std::max(pixelSize.height, 1.0)};
    _safePixels = safePixels;

    Size shown = _pixelSize;
    if (_layout.scale == ScaleMode::LetterBox) {
        // The smaller scale lets both sides fit: 480 by 320 on 1,000 by 640 gives 2, so 960 by 640
        // with 20 pixels spare on either side. ZoomStretch skips this and scales each axis by
        // itself.
        const double scale = std::min(shown.width / contentWidth(), shown.height / contentHeight());
        shown = {withoutSliver(contentWidth() * scale, shown.width, scale),
                 withoutSliver(contentHeight() * scale, shown.height, scale)};
    }
    _viewport = rounded(Bounds::around({_pixelSize.width / 2, _pixelSize.height / 2}, shown));
    rankSuffixes();
}

Size Screen::contentSize() const {
    return _layout.size;
}

Bounds Screen::safeArea() const {
    if (!_safePixels) return bounds();
    const Point from = pixelToContent({_safePixels->xMin, _safePixels->yMin});
    const Point to = pixelToContent({_safePixels->xMax, _safePixels->yMax});
    // The safe pixels may reach into the bars, where content coordinates lie outside the bounds.
    return intersection(bounds(), {from.x, from.y, to.x, to.y});
}

Size Screen::pixelSize() const {
    return _pixelSize;
}

double Screen::pixelsPerUnit() const {
    // A stretched screen has two scales, and the larger one counts.
    return std::max(_viewport.width() / contentWidth(), _viewport.height() / contentHeight());
}

Point Screen::pixelToContent(Point pixel) const {
    return {(pixel.x - _viewport.xMin) * contentWidth() / _viewport.width(),
            (pixel.y - _viewport.yMin) * contentHeight() / _viewport.height()};
}

Point Screen::contentToPixel(Point content) const {
    return {_viewport.xMin + content.x * _viewport.width() / contentWidth(),
            _viewport.yMin + content.y * _viewport.height() / contentHeight()};
}

const std::string& Screen::imageSuffix() const {
    return _suffixesToTry.front();
}

// Coarser variants come before the plain file, and finer ones after it, as a last resort.
void Screen::rankSuffixes() {
    _suffixesToTry = {""};
    for (const auto& [suffix, threshold] : _layout.imageSuffixes) {
        const bool isReached = pixelsPerUnit() >= threshold;
        // Puts the highest threshold reached first and the nearest unreached one right after the
        // plain file. At 2 pixels per unit, "@2x" from 1.5 and "@4x" from 3 rank as "@2x", plain,
        // "@4x".
        _suffixesToTry.insert(isReached ? _suffixesToTry.begin() : _suffixesToTry.end(), suffix);
    }
}

} // namespace engine
