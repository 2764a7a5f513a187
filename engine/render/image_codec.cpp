#include "engine/render/image_codec.h"

#include <png.h>
#include <webp/decode.h>
#include <zlib.h>

// The JPEG library's header leans on these without including them.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr int jpegQuality = 92;
constexpr unsigned opaque = 255;

enum class Kind { Png, Jpeg, Webp };

/// What the file's first bytes say that it is.
std::optional<Kind> kindOf(std::string_view file) {
    if (file.starts_with("\x89PNG\r\n\x1A\n")) return Kind::Png;
    if (file.starts_with("\xFF\xD8\xFF")) return Kind::Jpeg;
    if (file.starts_with("RIFF")) return Kind::Webp;
    return std::nullopt;
}

/// The first of a row's pixels, four bytes each, of a bitmap that may be read-only.
template <typename AnyBitmap>
auto* rowOf(AnyBitmap& bitmap, std::size_t row) {
    return bitmap.bytes.data() + row * static_cast<std::size_t>(bitmap.width) * 4;
}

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

/// The library reports an error by jumping back here, so nothing in it may need a destructor.
bool writePng(png_structp png, png_infop info, const Bitmap& bitmap) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The player waits for this. The default search takes many times as long and gains little.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int row = 0; row < bitmap.height; ++row) {
        png_write_row(png, rowOf(bitmap, static_cast<std::size_t>(row)));
    }
    png_write_end(png, info);
    return true;
}

std::optional<std::string> encodePng(const Bitmap& bitmap) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string file;
    const auto append = [](png_structp writer, png_bytep bytes, std::size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))
            ->append(reinterpret_cast<const char*>(bytes), count);
    };
    png_set_write_fn(png, &file, append, [](png_structp) {});
    const bool isWritten = info && writePng(png, info, bitmap);
    png_destroy_write_struct(&png, &info);
    return isWritten ? std::optional(std::move(file)) : std::nullopt;
}

/// The library reports an error by jumping back here, so nothing in it may need a destructor: the
/// rows, which point into the bitmap, are made by the caller.
bool readPng(png_structp png, png_infop info, const Bitmap& bitmap, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    if (static_cast<int>(png_get_image_width(png, info)) != bitmap.width ||
        static_cast<int>(png_get_image_height(png, info)) != bitmap.height) {
        return false;
    }
    // Whatever the file holds comes out as eight bits each of red, green, blue and alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, opaque, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    png_read_image(png, rows);
    // What follows the pixels is not read, so a damaged end costs nothing that is shown.
    return true;
}

bool decodePng(std::string_view file, Bitmap& bitmap) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string_view unread = file;
    const auto read = [](png_structp reader, png_bytep bytes, std::size_t count) {
        auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(reader));
        if (count > rest.size()) png_error(reader, "The file is cut short.");
        rest.copy(reinterpret_cast<char*>(bytes), count);
        rest.remove_prefix(count);
    };
    png_set_read_fn(png, &unread, read);
    std::vector<png_bytep> rows(static_cast<std::size_t>(bitmap.height));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = rowOf(bitmap, row);
    }
    const bool isRead = info && readPng(png, info, bitmap, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return isRead;
}

/// Sends the JPEG library's errors back to the call that met them, and keeps its warnings, such as
/// for a file cut short, unprinted.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};

    JpegErrors() {
        jpeg_std_error(&manager);
        manager.error_exit = [](j_common_ptr common) {
            // The manager is the first member, so the whole is at the same address.
            std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->jump, 1);
        };
        manager.output_message = [](j_common_ptr) {};
    }
};

/// As with PNG, an error jumps back here, past anything that would need a destructor.
bool readJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view file,
              Bitmap& bitmap) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&jpeg, TRUE);
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    if (static_cast<int>(jpeg.output_width) != bitmap.width ||
        static_cast<int>(jpeg.output_height) != bitmap.height) {
        return false;
    }
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = rowOf(bitmap, jpeg.output_scanline);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

bool decodeJpeg(std::string_view file, Bitmap& bitmap) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = &errors.manager;
    const bool isRead = readJpeg(jpeg, errors, file, bitmap);
    jpeg_destroy_decompress(&jpeg);
    return isRead;
}

/// As in reading, an error jumps back here. The library makes the output, which the caller frees.
bool writeJpeg(jpeg_compress_struct& jpeg, JpegErrors& errors, Bitmap& bitmap,
               unsigned char** output, unsigned long* length) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, output, length);
    jpeg.image_width = static_cast<JDIMENSION>(bitmap.width);
    jpeg.image_height = static_cast<JDIMENSION>(bitmap.height);
    jpeg.input_components = 4;
    // The fourth byte of each pixel is passed over.
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = rowOf(bitmap, jpeg.next_scanline);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

std::optional<std::string> encodeJpeg(Bitmap& bitmap) {
    // Over black, each colour is what premultiplying makes of it.
    premultiply(bitmap);
    jpeg_compress_struct jpeg{};
    JpegErrors errors;
    jpeg.err = &errors.manager;
    unsigned char* output = nullptr;
    unsigned long length = 0;
    const bool isWritten = writeJpeg(jpeg, errors, bitmap, &output, &length);
    jpeg_destroy_compress(&jpeg);
    std::optional<std::string> file;
    if (isWritten) file.emplace(reinterpret_cast<const char*>(output), length);
    std::free(output);
    return file;
}

bool decodeWebp(std::string_view file, Bitmap& bitmap) {
    return WebPDecodeRGBAInto(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(),
                              bitmap.bytes.data(), bitmap.bytes.size(),
                              bitmap.width * 4) != nullptr;
}

} // namespace

std::optional<Size> measureImage(std::string_view file) {
    const auto kind = kindOf(file);
    if (!kind) return std::nullopt;
    std::optional<Size> size;
    switch (*kind) {
    case Kind::Png: size = measurePng(file); break;
    case Kind::Jpeg: size = measureJpeg(file); break;
    case Kind::Webp: size = measureWebp(file); break;
    }

    const auto isSound = [](double side) { return side >= 1 && side <= largestPictureSide; };
    return size && isSound(size->width) && isSound(size->height) ? size : std::nullopt;
}

std::optional<Bitmap> decodeImage(std::string_view file) {
    const auto size = measureImage(file);
    if (!size) return std::nullopt;
    // Each decoder writes straight into the pixels kept, so that a picture is never held twice.
    Bitmap bitmap = Bitmap::blank(static_cast<int>(size->width), static_cast<int>(size->height));
    bool isDecoded = false;
    switch (*kindOf(file)) {
    case Kind::Png: isDecoded = decodePng(file, bitmap); break;
    case Kind::Jpeg: isDecoded = decodeJpeg(file, bitmap); break;
    case Kind::Webp: isDecoded = decodeWebp(file, bitmap); break;
    }
    return isDecoded ? std::optional(std::move(bitmap)) : std::nullopt;
}

std::optional<std::string> encodeImage(Bitmap bitmap, ImageFormat format) {
    return format == ImageFormat::Png ? encodePng(bitmap) : encodeJpeg(bitmap);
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
