/*
 * Holds a picture as a shown bitmap, which is shared and not written to, and a draft that takes
 * new pixels. The first `setPixel` copies the shown bitmap into the draft, and `invalidate` makes
 * the draft the shown one. `replace` shows a new bitmap and drops any draft.
 */
#include "engine/display/texture.h"

#include "engine/base/log.h"
#include "engine/render/image_codec.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double fullLevel = 255;

bool isUsableSize(int width, int height) {
    return std::min(width, height) >= 0 && std::max(width, height) <= largestPictureSide;
}

std::optional<std::size_t> offsetOf(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return std::nullopt;
    // The cast comes before the multiplication, so a large picture does not overflow `int`. In a
    // picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    return (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

} // namespace

Bitmap Bitmap::blank(int width, int height) {
    if (!isUsableSize(width, height)) {
        logWarning("A picture cannot be {} by {} pixels.", width, height);
        return {};
    }
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

Rgba Bitmap::pixel(int x, int y) const {
    const auto at = offsetOf(*this, x, y);
    if (!at) return transparent;
    return {bytes[*at] / fullLevel, bytes[*at + 1] / fullLevel, bytes[*at + 2] / fullLevel,
            bytes[*at + 3] / fullLevel};
}

Texture::Texture(int width, int height) : Texture(Bitmap::blank(width, height)) {}

Texture::Texture(Bitmap bitmap) {
    replace(std::move(bitmap));
}

void Texture::setPixel(int x, int y, Rgba colour) {
    // The draft has the size of the shown bitmap, so an offset checked against one holds for the
    // other.
    auto at = offsetOf(*_shown, x, y);
    if (!at) return;
    if (!_draft) _draft = *_shown;
    for (const double level : {colour.r, colour.g, colour.b, colour.a}) {
        // Levels are limited to 0 to 1 and rounded: 0.5 gives 127.5, stored as 128.
        _draft->bytes[(*at)++] = std::lround(std::clamp(level, 0.0, 1.0) * fullLevel);
    }
}

void Texture::invalidate() {
    if (_draft) replace(std::move(*_draft));
}

void Texture::replace(Bitmap bitmap) {
    // The sides are checked before they are multiplied. A bitmap whose bytes do not match its size
    // is replaced by an empty one, so `_shown` is never null.
    const bool isWhole =
        isUsableSize(bitmap.width, bitmap.height) &&
        bitmap.bytes.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height * 4;
    _shown = std::make_shared<const Bitmap>(isWhole ? std::move(bitmap) : Bitmap{});
    _draft.reset();
}

} // namespace engine
