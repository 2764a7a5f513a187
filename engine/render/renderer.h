#pragma once

#include "engine/render/brush.h"

#include <list>

namespace engine {

class PictureCache;

/// Turns draw lists into pixels. It keeps the texts and intermediate pictures of the last few
/// lists, and makes again only those that differ.
class Renderer {
public:
    Renderer(PictureCache& pictures, Diagnostics& diagnostics);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// `seconds` is the time that kernels read.
    void drawToWindow(const Layer& layer, double seconds);
    Bitmap drawToBitmap(const Layer& layer, double seconds);
    /// Shows `bitmap`, when it is the one that the last draw to a bitmap gave back, from the
    /// texture that it was drawn into, instead of handing it to OpenGL again. Only until the next
    /// draw.
    void keepAsDrawn(const std::shared_ptr<const Bitmap>& bitmap);

    std::string name() const;
    std::size_t textureBytes() const;
    /// How many texts, written textures and intermediate pictures have been made so far.
    std::uint64_t texturesMade() const { return _texturesMade; }

private:
    struct Kept {
        Source source{};
        std::unique_ptr<GlTexture> texture{};
        std::uint64_t lastUsed = 0;
    };
    /// The texture behind the pixels that the last draw to a bitmap gave back.
    struct Drawn {
        const std::uint8_t* pixels = nullptr;
        std::unique_ptr<GlTexture> texture{};
    };

    void begin(const Layer& layer, double seconds);
    void hurryPictures(const Layer& layer);
    /// The commands that are not wholly hidden by a later one, from the bottom up.
    std::vector<ReadyCommand> prepare(const Layer& layer);
    std::optional<ReadyCommand> prepare(const DrawCommand& command);
    /// Null draws to the window. True when every pixel came out opaque.
    bool render(const Layer& layer, const GlTexture* target);

    GlTexture* textureOf(const Source& source);
    std::unique_ptr<GlTexture> makeTexture(const Layer& layer);

    PictureCache& _pictures;
    Brush _brush;
    unsigned _framebuffer = 0;
    std::list<Kept> _kept;
    std::optional<Drawn> _drawn;
    std::uint64_t _listsDrawn = 0;
    std::uint64_t _texturesMade = 0;
    double _seconds = 0;
};

} // namespace engine
