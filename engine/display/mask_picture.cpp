/*
 * Places a mask's picture over an object and tests whether a point shows through it.
 */
#include "engine/display/mask_picture.h"

#include "engine/render/bounds.h"
#include "engine/render/image_codec.h"

namespace engine {

Transform MaskPicture::placement(const Mask& mask) const {
    // The picture is centred on the mask's position, at one unit for each pixel before scaling.
    return Transform::placement(mask.position, mask.rotation, mask.xScale, mask.yScale) *
           Transform::onto(Bounds::around({}, picture->size));
}

bool MaskPicture::shows(const Mask& mask, Point local) {
    // A little above black, which a JPEG does not keep exactly.
    constexpr double faintest = 0.05;

    const Transform toLocal = placement(mask);
    const Point uv = toLocal.inverse()(local);
    if (!toLocal.isInvertible() || !unitSquare.contains(uv)) return false;
    // A failed decode leaves an empty bitmap, so it is not repeated.
    if (!_pixels) _pixels = decodeImage(picture->file).value_or(Bitmap{});
    const Rgba colour = _pixels->pixel(static_cast<int>(uv.x * _pixels->width),
                                       static_cast<int>(uv.y * _pixels->height));
    // Brightness 0.2 at alpha 0.2 gives 0.04, which counts as hidden.
    return (colour.r + colour.g + colour.b) / 3 * colour.a > faintest;
}

} // namespace engine
