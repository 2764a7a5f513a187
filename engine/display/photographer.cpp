/*
 * Turns an object or an area of the content into pixels: it settles the area, draws into a layer
 * and has the renderer make a bitmap of that. Saving adds only the encoding and the write, and
 * reports a failure at any stage as false.
 */
#include "engine/display/photographer.h"

#include "engine/base/log.h"
#include "engine/display/scene.h"
#include "engine/files/files.h"
#include "engine/render/bounds.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"

namespace engine {

std::optional<Photographer::Photo> Photographer::take(const Display::Subject& subject) const {
    const auto* object = std::get_if<Handle<DisplayObject>>(&subject.what);
    if (object && !*object) return std::nullopt;
    Bounds area = object ? (*object)->contentBounds() : std::get<Bounds>(subject.what);
    if (!subject.includeOffscreen) area = intersection(area, _scene.screen.bounds());
    if (isEmpty(area)) return std::nullopt;

    const Transform toPixels =
        subject.pixelsPerUnit ? Transform::scaling(*subject.pixelsPerUnit, *subject.pixelsPerUnit)
                              : _scene.toPixels();
    Layer layer{rounded(toPixels(area)), {}};
    // An area that is not empty can still round to no whole pixel.
    if (isEmpty(layer.window)) return std::nullopt;
    // The limit applies to pixels, so density counts: 100 units at 2 pixels per unit make 200.
    if (std::max(layer.window.width(), layer.window.height()) > largestPictureSide) {
        logWarning("An area of {} by {} is too large to capture.", area.width(), area.height());
        return std::nullopt;
    }

    const Canvas canvas(layer, toPixels);
    if (object) {
        // The object is drawn within its parent's coordinates, so the parent's transform goes onto
        // the canvas first.
        const Handle<DisplayObject> parent = (*object)->parent();
        (*object)->draw(parent ? canvas.transformed(parent->toContent()) : canvas);
    } else {
        _scene.draw(canvas, area);
    }
    // Mapped back from the rounded window, so it may differ slightly from the area asked for.
    return Photo{_renderer.drawToBitmap(layer, _scene.effects.seconds()),
                 toPixels.inverse()(layer.window)};
}

bool Photographer::save(const Display::Subject& subject, const FilePath& path) const {
    auto photo = take(subject);
    if (!photo) return false;
    // The comparison is case-sensitive, and every other ending gives PNG.
    const bool isJpeg = path.name.ends_with(".jpg") || path.name.ends_with(".jpeg");
    const auto file =
        encodeImage(std::move(photo->pixels), isJpeg ? ImageFormat::Jpeg : ImageFormat::Png);
    return file && _scene.files.write(path, *file);
}

} // namespace engine
