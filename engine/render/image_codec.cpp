#include "engine/render/image_codec.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int jpegQuality = 92;
constexpr unsigned opaque = 255;

std::size_t bigEndian(std::string_view bytes) {
    std::size_t value = 0;
    for (const char byte : bytes) value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

Size sizeFrom(std::string_view width, std::string_view height) {
    return {static_cast<double>(bigEndian(width)), static_cast<double>(bigEndian(height))};
}

std::optional<Size> measurePng(std::string_view file) {
    if (file.size() < 24 || file.substr(12, 4) != "IHDR") return std::nullopt;
    if (file.rfind("IEND") == std::string_view::npos) return std::nullopt;
    return sizeFrom(file.substr(16, 4), file.substr(20, 4));
}

std::optional<Size> measureJpeg(std::string_view file) {
    if (file.rfind("\xFF\xD9") == std::string_view::npos) return std::nullopt;
    // Segments are 0xFF, a marker and a length; the size is in the first "start of frame".
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == '\xFF';) {
        const auto marker = bigEndian(file.substr(at + 1, 1));
        if (marker >= 0xC0 && marker <= 0xC2) {
            return sizeFrom(file.substr(at + 7, 2), file.substr(at + 5, 2));
        }
        at += marker == 0xFF ? 1 : 2 + bigEndian(file.substr(at + 2, 2));
    }
    return std::nullopt;
}

std::optional<Size> measureWebp(std::string_view file) {
    int width = 0;
    int height = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    if (!WebPGetInfo(bytes, file.size(), &width, &height)) return std::nullopt;
    const std::string length{file[7], file[6], file[5], file[4]};
    if (bigEndian(length) + 8 > file.size()) return std::nullopt;
    return Size{static_cast<double>(width), static_cast<double>(height)};
}

Surface surfaceOver(Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.bytes.data(), bitmap.width, bitmap.height, 32,
                                               bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

void prepareImageCodecs() {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

std::optional<Size> measureImage(std::string_view file) {
    std::optional<Size> size;
    if (file.starts_with("\x89PNG\r\n\x1A\n")) size = measurePng(file);
    if (file.starts_with("\xFF\xD8\xFF")) size = measureJpeg(file);
    if (file.starts_with("RIFF")) size = measureWebp(file);

    const auto isSound = [](double side) { return side >= 1 && side <= largestPictureSide; };
    return size && isSound(size->width) && isSound(size->height) ? size : std::nullopt;
}

std::optional<Bitmap> decodeImage(std::string_view file) {
    if (!measureImage(file)) return std::nullopt;
    const Surface decoded(
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
        SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    Bitmap bitmap = Bitmap::blank(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

std::optional<std::string> encodeImage(Bitmap bitmap, ImageFormat format) {
    if (format == ImageFormat::Jpeg) premultiply(bitmap);
    const Surface surface = surfaceOver(bitmap);
    if (!surface) return std::nullopt;

    // Room for a picture that does not compress at all.
    std::string file(bitmap.bytes.size() * 2 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return std::nullopt;
    const int status = format == ImageFormat::Png
                           ? IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE)
                           : IMG_SaveJPG_RW(surface.get(), stream, SDL_FALSE, jpegQuality);
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return status == 0 ? std::optional(std::move(file)) : std::nullopt;
}

bool premultiply(Bitmap& bitmap) {
    bool isOpaque = true;
    std::uint8_t* const end = bitmap.bytes.data() + bitmap.bytes.size();
    for (std::uint8_t* pixel = bitmap.bytes.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == opaque) continue;
        isOpaque = false;
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * alpha + opaque / 2) / opaque;
    }
    return isOpaque;
}

void unpremultiply(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.bytes.data() + bitmap.bytes.size();
    for (std::uint8_t* pixel = bitmap.bytes.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == opaque || alpha == 0) continue;
        for (int i = 0; i < 3; ++i) {
            pixel[i] = std::min((pixel[i] * opaque + alpha / 2) / alpha, opaque);
        }
    }
}

} // namespace engine
