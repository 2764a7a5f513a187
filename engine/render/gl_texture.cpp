#include "engine/render/gl_texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// One level of a texture, with `channels` bytes a pixel.
struct Level {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes{};
};

/// Where each pixel of a side halved to `to` reads the side of `from`: the two nearest texels to
/// its middle, and how much of the second it takes, in 256ths.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

std::vector<Tap> tapsFor(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double middle = (i + 0.5) * from / to - 0.5;
        const double lower = std::floor(middle);
        const int first = std::clamp(static_cast<int>(lower), 0, from - 1);
        taps[static_cast<std::size_t>(i)] = {
            .first = first,
            .second = std::min(first + 1, from - 1),
            .weight = static_cast<int>(std::lround((middle - lower) * 256)),
        };
    }
    return taps;
}

/// The next smaller copy, each pixel read linearly from the middle of those that it stands for, as
/// OpenGL makes them. With an even side that is the mean of each pair.
Level halved(const Level& from) {
    Level to{std::max(1, from.width / 2), std::max(1, from.height / 2), from.channels, {}};
    to.bytes.resize(static_cast<std::size_t>(to.width) * to.height * to.channels);
    const auto columns = tapsFor(from.width, to.width);
    const auto rows = tapsFor(from.height, to.height);
    const auto rowStride = static_cast<std::size_t>(from.width) * from.channels;
    const auto channels = static_cast<std::size_t>(from.channels);
    std::uint8_t* out = to.bytes.data();
    for (const Tap& row : rows) {
        const std::uint8_t* upper = from.bytes.data() + rowStride * row.first;
        const std::uint8_t* lower = from.bytes.data() + rowStride * row.second;
        for (const Tap& column : columns) {
            const std::size_t left = column.first * channels;
            const std::size_t right = column.second * channels;
            for (std::size_t channel = 0; channel < channels; ++channel) {
                const int top = upper[left + channel] * (256 - column.weight) +
                                upper[right + channel] * column.weight;
                const int bottom = lower[left + channel] * (256 - column.weight) +
                                   lower[right + channel] * column.weight;
                *out++ = static_cast<std::uint8_t>(
                    (top * (256 - row.weight) + bottom * row.weight + (1 << 15)) >> 16);
            }
        }
    }
    return to;
}

} // namespace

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
    if (filter == Filter::Mipmapped && !_hasMipmaps) makeSmallerCopies();
    const GLint enlarging = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging);
}

// OpenGL could make them itself, but a software driver compiles a shader for that first, which
// takes longer than making them here many times over.
void GlTexture::makeSmallerCopies() {
    const bool isRgba = _format == Format::Rgba;
    Level level{_width, _height, 4, {}};
    level.bytes.resize(static_cast<std::size_t>(_width) * _height * 4);
    GLint drawingInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingInto);
    GLuint reading = 0;
    glGenFramebuffers(1, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, reading);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _id, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, level.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingInto));
    glDeleteFramebuffers(1, &reading);
    if (!isRgba) {
        // Read back as red, nothing and nothing.
        for (std::size_t i = 0; i < level.bytes.size() / 4; ++i) {
            level.bytes[i] = level.bytes[i * 4];
        }
        level.bytes.resize(level.bytes.size() / 4);
        level.channels = 1;
    }

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = halved(level);
        glTexImage2D(GL_TEXTURE_2D, index, isRgba ? GL_RGBA8 : GL_R8, level.width, level.height, 0,
                     isRgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, level.bytes.data());
    }
    _hasMipmaps = true;
}

} // namespace engine
