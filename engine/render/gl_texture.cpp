#include "engine/render/gl_texture.h"

#include <epoxy/gl.h>

namespace engine {

GlTexture::GlTexture(int width, int height, Format format, const std::uint8_t* pixels)
    : _width(width), _height(height), _format(format) {
    const bool isRgba = format == Format::Rgba;
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Told that no smaller copies follow, the driver sets no memory aside for them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, isRgba ? GL_RGBA8 : GL_R8, width, height, 0,
                 isRgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels);
    if (isRgba) return;
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &_id);
}

Size GlTexture::size() const {
    return {static_cast<double>(_width), static_cast<double>(_height)};
}

std::size_t GlTexture::bytes() const {
    const auto full =
        static_cast<std::size_t>(_width) * _height * (_format == Format::Rgba ? 4 : 1);
    return _hasMipmaps ? full + full / 3 : full;
}

void GlTexture::bind(unsigned unit, Filter filter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
    if (filter == Filter::Mipmapped && !_hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        _hasMipmaps = true;
    }
    const GLint enlarging = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
}

} // namespace engine
