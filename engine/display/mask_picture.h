#pragma once

#include "engine/display/paint.h"
#include "engine/display/texture.h"
#include "engine/render/picture.h"
#include "engine/render/transform.h"

namespace engine {

/// The picture that an object's mask names, held for as long as the mask names it.
class MaskPicture {
public:
    MaskPicture(FilePath path, std::shared_ptr<const Picture> picture)
        : path(std::move(path)), picture(std::move(picture)) {}

    const FilePath path;
    /// Null when the file cannot be used.
    const std::shared_ptr<const Picture> picture;

    /// From the unit square across the picture to the object's coordinates.
    Transform placement(const Mask& mask) const;
    /// Whether anything of the object shows at a point in its coordinates.
    bool shows(const Mask& mask, Point local);

private:
    /// Decoded when the object is first touched.
    std::optional<Bitmap> _pixels;
};

} // namespace engine
