#pragma once

#include "engine/base/geometry.h"
#include "engine/display/texture.h"

#include <string>
#include <string_view>

namespace engine {

/// The longest side of any picture that is loaded or captured, in pixels.
inline constexpr int largestPictureSide = 8192;

enum class ImageFormat { Png, Jpeg };

/// The size that a PNG, JPEG or WebP file's header gives. Nothing for any other file, or one that
/// is cut short or absurdly large.
std::optional<Size> measureImage(std::string_view file);
std::optional<Bitmap> decodeImage(std::string_view file);
/// JPEG has no transparency, so the picture is laid over black.
std::optional<std::string> encodeImage(Bitmap bitmap, ImageFormat format);

/// Multiplies the colours by their alpha, as drawing needs them. True when every pixel is opaque.
bool premultiply(Bitmap& bitmap);
void unpremultiply(Bitmap& bitmap);

} // namespace engine
