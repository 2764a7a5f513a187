#pragma once

#include "engine/base/geometry.h"
#include "engine/display/texture.h"

namespace engine {

/// A picture that OpenGL holds, with premultiplied colours.
class GlTexture {
public:
    enum class Format { Rgba, Coverage };

    /// Without `pixels` it is left to be drawn into. Coverage is one byte a pixel, read as white.
    GlTexture(int width, int height, Format format, const std::uint8_t* pixels);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned id() const { return _id; }
    Size size() const;
    std::size_t bytes() const;

    enum class Filter { Nearest, Linear, Mipmapped };
    /// The smaller copies are made the first time that they are asked for.
    void bind(unsigned unit, Filter filter);

    bool isOpaque = false;

private:
    /// Of the texture bound to the active unit.
    void makeSmallerCopies();

    unsigned _id = 0;
    int _width;
    int _height;
    Format _format;
    bool _hasMipmaps = false;
};

} // namespace engine
