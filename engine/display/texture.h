#pragma once

#include "engine/base/rgba.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, four bytes each of red, green, blue and straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes{};

    /// Wholly transparent.
    static Bitmap blank(int width, int height);

    /// Transparent outside the picture.
    Rgba pixel(int x, int y) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

/// A picture that the program writes itself and fills shapes with. It starts transparent.
class Texture {
public:
    Texture(int width, int height);
    explicit Texture(Bitmap bitmap);

    /// Counted from 0. The change shows after the next `invalidate`.
    void setPixel(int x, int y, Rgba colour);
    void invalidate();
    /// Replaces every pixel, and shows at once.
    void replace(Bitmap bitmap);

    /// The pixels that show. Each change makes a new bitmap, so draw lists can share it.
    const std::shared_ptr<const Bitmap>& shown() const { return _shown; }

private:
    std::shared_ptr<const Bitmap> _shown;
    std::optional<Bitmap> _draft;
};

} // namespace engine
