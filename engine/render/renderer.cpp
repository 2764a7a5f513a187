/*
 * Draws a layer to the window or into a bitmap, making the textures its commands need on the way.
 * Each drawing starts with begin, which drops stale textures and hurries the pictures; render then
 * prepares the commands from the top down and draws them from the bottom up. A layer inside a
 * layer goes through the same path into a texture of its own. Pictures have their textures in the
 * cache, while those of layers, lettering and bitmaps stay in _kept for a few drawings.
 */
#include "engine/render/renderer.h"

#include "engine/render/bounds.h"
#include "engine/render/image_codec.h"
#include "engine/render/picture_cache.h"
#include "engine/text/text_layout.h"

#include <epoxy/gl.h>

#include <ranges>

namespace engine {
namespace {

/// Long enough that a capture between two frames does not cost the second its textures.
constexpr std::uint64_t listsKeptFor = 3;

// Takes a copy, since premultiplying changes the pixels.
std::unique_ptr<GlTexture> textureOfBitmap(Bitmap bitmap) {
    const bool isOpaque = premultiply(bitmap);
    auto texture = std::make_unique<GlTexture>(bitmap.width, bitmap.height, GlTexture::Format::Rgba,
                                               bitmap.bytes.data());
    texture->isOpaque = isOpaque;
    return texture;
}

std::unique_ptr<GlTexture> textureOfLettering(const Lettering& lettering) {
    const Coverage coverage = lettering.layout->rasterise(lettering.scale, lettering.isOnPixelGrid);
    return std::make_unique<GlTexture>(coverage.width, coverage.height, GlTexture::Format::Coverage,
                                       coverage.bytes.data());
}

bool hides(const ReadyCommand& ready, const Bounds& pixels) {
    return ready.isOpaque() && covers(ready.command->pixelBounds(), pixels);
}

} // namespace

Renderer::Renderer(PictureCache& pictures, Diagnostics& diagnostics)
    : _pictures(pictures), _brush(diagnostics) {
    // One framebuffer serves all layers; render attaches the target's texture to it each time.
    glGenFramebuffers(1, &_framebuffer);
}

Renderer::~Renderer() {
    glDeleteFramebuffers(1, &_framebuffer);
}

void Renderer::drawToWindow(const Layer& layer, double seconds) {
    begin(layer, seconds);
    render(layer, nullptr);
}

Bitmap Renderer::drawToBitmap(const Layer& layer, double seconds) {
    begin(layer, seconds);
    auto texture = makeTexture(layer);
    Bitmap bitmap = Bitmap::blank(static_cast<int>(layer.window.width()),
                                  static_cast<int>(layer.window.height()));
    // Reads from the layer's texture, because render leaves the framebuffer bound. The window is
    // bound again right after.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (texture->isOpaque) {
        // Its pixels are the bitmap's as they are: premultiplying leaves opaque colours alone.
        _drawn = Drawn{bitmap.bytes.data(), std::move(texture)};
    } else {
        unpremultiply(bitmap);
    }
    return bitmap;
}

// Spares the upload when a captured bitmap is drawn afterwards: textureOf finds it in _kept. This
// works only until the next drawing, as begin forgets what was drawn.
void Renderer::keepAsDrawn(const std::shared_ptr<const Bitmap>& bitmap) {
    // The bitmap has lived since it was read into, so no other can have come to lie there since.
    if (!_drawn || !bitmap || bitmap->bytes.data() != _drawn->pixels) return;
    const Size size = _drawn->texture->size();
    if (size != Size{static_cast<double>(bitmap->width), static_cast<double>(bitmap->height)}) {
        return;
    }
    _kept.push_back({bitmap, std::move(_drawn->texture), _listsDrawn});
    // The texture has been moved out, and textureBytes would follow a null pointer if this stayed.
    _drawn.reset();
}

std::string Renderer::name() const {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return text ? text : "";
}

std::size_t Renderer::textureBytes() const {
    std::size_t total = _pictures.textureBytes();
    for (const Kept& kept : _kept) total += kept.texture->bytes();
    if (_drawn) total += _drawn->texture->bytes();
    return total;
}

void Renderer::begin(const Layer& layer, double seconds) {
    _seconds = seconds;
    // Counted before the sweep: a texture last used in drawing 10 survives drawing 13 and is
    // dropped as 14 begins. Sweeping only here also keeps the texture pointers in ReadyCommand
    // valid throughout a drawing.
    ++_listsDrawn;
    _drawn.reset();
    _kept.remove_if(
        [this](const Kept& kept) { return kept.lastUsed + listsKeptFor < _listsDrawn; });
    // All decodings are queued before the first texture is waited for, so they can run side by
    // side.
    hurryPictures(layer);
}

void Renderer::hurryPictures(const Layer& layer) {
    // The lowest is usually the largest, and ends up at the head of the queue.
    for (const DrawCommand& command : std::views::reverse(layer.commands)) {
        if (command.mask) _pictures.hurry(command.mask->picture);
        if (const auto* inner = std::get_if<Layer>(&command.source)) hurryPictures(*inner);
        if (const auto* picture = std::get_if<PictureCache::Shared>(&command.source)) {
            _pictures.hurry(*picture);
        }
    }
}

std::vector<ReadyCommand> Renderer::prepare(const Layer& layer) {
    std::optional<Bounds> touched;
    for (const DrawCommand& command : layer.commands) {
        const Bounds pixels = command.pixelBounds();
        // The first command's bounds start the union. It has a value whenever the loop below runs.
        touched = united(touched.value_or(pixels), pixels);
    }

    std::vector<ReadyCommand> showing;
    for (const DrawCommand& command : std::views::reverse(layer.commands)) {
        const auto ready = prepare(command);
        // A command without its texture or mask is left out, and so does not hide those beneath
        // it.
        if (!ready) continue;
        showing.push_back(*ready);
        // This command covers all that the layer draws, so the ones below are skipped and their
        // textures are not even made.
        if (hides(*ready, *touched)) break;
    }
    std::ranges::reverse(showing);
    return showing;
}

std::optional<ReadyCommand> Renderer::prepare(const DrawCommand& command) {
    ReadyCommand ready{&command};
    if (!std::holds_alternative<std::monostate>(command.source)) {
        ready.source = textureOf(command.source);
        // Commands without a source are drawn untextured; a source that gives no texture drops the
        // command.
        if (!ready.source) return std::nullopt;
    }
    if (command.mask) ready.mask = _pictures.texture(command.mask->picture);
    if (command.mask && !ready.mask) return std::nullopt;
    return ready;
}

bool Renderer::render(const Layer& layer, const GlTexture* target) {
    // Inner layers are drawn first, as they borrow the framebuffer.
    const auto commands = prepare(layer);

    glBindFramebuffer(GL_FRAMEBUFFER, target ? _framebuffer : 0);
    if (target) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->id(),
                               0);
    }
    _brush.aimAt(layer.window, target == nullptr);

    // If the lowest command fills the window with opaque pixels, clearing would be wasted work.
    // The same answer tells makeTexture that the layer is opaque; several commands that fill the
    // window only together do not count.
    const bool isCovered = !commands.empty() && hides(commands.front(), layer.window);
    if (!isCovered) {
        // A layer's texture starts transparent so that what lies behind shows through, the window
        // starts black.
        glClearColor(0, 0, 0, target ? 0 : 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const ReadyCommand& ready : commands) _brush.draw(ready, _seconds);
    return isCovered;
}

GlTexture* Renderer::textureOf(const Source& source) {
    if (const auto* picture = std::get_if<PictureCache::Shared>(&source)) {
        return _pictures.texture(*picture);
    }

    // Sources are compared by value, so an equal one in a later drawing finds the texture already
    // made.
    auto kept = std::ranges::find(_kept, source, &Kept::source);
    if (kept == _kept.end()) {
        std::unique_ptr<GlTexture> texture;
        if (const auto* layer = std::get_if<Layer>(&source)) {
            // May come back into textureOf and add inner textures to _kept, so this one is
            // inserted only when it is finished.
            texture = makeTexture(*layer);
        } else if (const auto* lettering = std::get_if<Lettering>(&source)) {
            texture = textureOfLettering(*lettering);
        } else {
            // The remaining kind is a bitmap, as prepare does not pass on an empty source.
            texture = textureOfBitmap(*std::get<std::shared_ptr<const Bitmap>>(source));
        }
        kept = _kept.insert(_kept.end(), {source, std::move(texture)});
        ++_texturesMade;
    }
    // Renewed on each use, which keeps a texture that is drawn steadily from being swept out by
    // begin.
    kept->lastUsed = _listsDrawn;
    return kept->texture.get();
}

std::unique_ptr<GlTexture> Renderer::makeTexture(const Layer& layer) {
    auto texture = std::make_unique<GlTexture>(static_cast<int>(layer.window.width()),
                                               static_cast<int>(layer.window.height()),
                                               GlTexture::Format::Rgba, nullptr);
    texture->isOpaque = render(layer, texture.get());
    return texture;
}

} // namespace engine
