/*
 * Feeds the image decoder sound PNG files of several forms and then many damaged files of three
 * formats. Sound files must give exact bytes. Damaged ones may give nothing, but a bitmap that
 * does come out must have the size that measureImage reads from the same bytes, and a buffer to
 * match. The damage is drawn from a seeded generator.
 */
#include "engine/render/image_codec.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <memory>
#include <random>

namespace engine {
namespace {

using namespace std::string_view_literals;

// Two pixels in each of the forms that a PNG file can take, beside the colours and alpha that they
// must come out as.
struct Form {
    const char* name;
    // The literals need their sv suffix: they contain zero bytes, at which a view made from a
    // plain pointer would end.
    std::string_view file;
    // Red, green, blue and alpha for each pixel, so eight values. Grey is repeated in the three
    // colours, a form without alpha gives 255, and colour under an alpha of 0 is kept, not
    // cleared.
    std::vector<std::uint8_t> pixels;
};

TEST(Decoding, EveryFormOfPngComesOutAsEightBitColourAndAlpha) {
    const std::vector<Form> forms = {
        {"grey",
         "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00"
         "\x00\x02\x00\x00\x00\x01\x08\x00\x00\x00\x00\xD1\x49\x20\x56\x00\x00\x00"
         "\x0B\x49\x44\x41\x54\x78\x9C\x63\x60\xF8\x0F\x00\x01\x02\x01\x00\x42\xBE"
         "\xBC\x68\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv,
         {0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey and alpha",
         "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00"
         "\x00\x02\x00\x00\x00\x01\x08\x04\x00\x00\x00\x5E\x2B\xB7\x01\x00\x00\x00"
         "\x0D\x49\x44\x41\x54\x78\x9C\x63\xFC\xCF\xD0\xF8\x1F\x00\x06\x07\x02\x81"
         "\x44\x4C\x54\xB8\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv,
         {255, 255, 255, 0, 128, 128, 128, 255}},
        {"palette and alpha",
         "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00"
         "\x00\x02\x00\x00\x00\x01\x01\x03\x00\x00\x00\xCE\xEC\xED\xC9\x00\x00\x00"
         "\x06\x50\x4C\x54\x45\xFF\x00\x00\x00\x00\xFF\x6C\xA1\xFD\x8E\x00\x00\x00"
         "\x01\x74\x52\x4E\x53\x00\x40\xE6\xD8\x66\x00\x00\x00\x0A\x49\x44\x41\x54"
         "\x78\x9C\x63\x70\x00\x00\x00\x42\x00\x41\x29\x37\xF4\xEF\x00\x00\x00\x00"
         "\x49\x45\x4E\x44\xAE\x42\x60\x82"sv,
         {255, 0, 0, 0, 0, 0, 255, 255}},
        {"one bit",
         "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00"
         "\x00\x02\x00\x00\x00\x01\x01\x00\x00\x00\x00\xDC\x59\x42\x27\x00\x00\x00"
         "\x0A\x49\x44\x41\x54\x78\x9C\x63\x70\x00\x00\x00\x42\x00\x41\x29\x37\xF4"
         "\xEF\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv,
         {0, 0, 0, 255, 255, 255, 255, 255}},
        {"sixteen bits",
         "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00"
         "\x00\x02\x00\x00\x00\x01\x10\x02\x00\x00\x00\x2B\xD0\x34\x9E\x00\x00\x00"
         "\x10\x49\x44\x41\x54\x78\x9C\x63\xF8\xFF\x9F\x01\x0A\xFE\xFF\x07\x00\x19"
         "\xF3\x03\xFD\x48\x0F\x01\x71\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60"
         "\x82"sv,
         {255, 0, 0, 255, 0, 0, 255, 255}},
    };
    for (const auto& [name, file, pixels] : forms) {
        const auto bitmap = decodeImage(file);
        // An assertion, because the next line looks into the optional.
        ASSERT_TRUE(bitmap) << name;
        EXPECT_EQ(bitmap->bytes, pixels) << name;
    }
}

/// A picture with colour and alpha in every pixel, so that no decoder can take a short cut.
Bitmap shaded(int width, int height) {
    Bitmap bitmap = Bitmap::blank(width, height);
    for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) {
        // 251 is prime and no multiple of the 4 bytes of a pixel, so values from 0 to 250 run
        // through all four channels and the pattern repeats only after 251 bytes. Byte 7, for
        // example, is 259 % 251 = 8.
        bitmap.bytes[i] = static_cast<std::uint8_t>(i * 37 % 251);
    }
    return bitmap;
}

// Encodes with libwebp itself, in its lossless form or its lossy one at quality 80, which are
// decoded in different ways.
std::string webp(const Bitmap& bitmap, bool isLossless) {
    std::uint8_t* output = nullptr;
    // The stride is in bytes: 96 for a picture 24 pixels wide.
    const int stride = bitmap.width * 4;
    const std::size_t length =
        isLossless
            ? WebPEncodeLosslessRGBA(bitmap.bytes.data(), bitmap.width, bitmap.height, stride,
                                     &output)
            : WebPEncodeRGBA(bitmap.bytes.data(), bitmap.width, bitmap.height, stride, 80, &output);
    // The library allocates the buffer, so WebPFree must release it. The returned string copies
    // the bytes before this guard goes out of scope.
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> kept(output, WebPFree);
    return {reinterpret_cast<const char*>(output), length};
}

TEST(Decoding, DamagedFilesGiveNothingOrAPictureOfTheSizeThatTheyClaim) {
    const Bitmap picture = shaded(24, 16);
    const std::vector<std::string> files = {*encodeImage(picture, ImageFormat::Png),
                                            *encodeImage(picture, ImageFormat::Jpeg),
                                            webp(picture, false), webp(picture, true)};
    // The standard fixes what this generator yields but not how the distribution uses it, so a
    // failure repeats with the same standard library and perhaps not with another.
    std::mt19937 random(7);
    const auto pick = [&](std::size_t count) {
        // Both ends are included, so the result runs from 0 to count - 1. A count of 0 would wrap
        // round to a huge bound; the files picked from here are never empty.
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    // Nothing after a PNG's pixels is shown, so damage there costs nothing.
    std::string png = files.front();
    png.back() ^= 1;
    EXPECT_EQ(decodeImage(png), decodeImage(files.front()));

    for (const std::string& sound : files) {
        ASSERT_TRUE(decodeImage(sound));
        // For each file, 100 turns cut it short and 200 flip bits.
        for (int turn = 0; turn < 300; ++turn) {
            std::string file = sound;
            if (turn % 3 == 0) {
                // The new length is always less than the old one and may be 0.
                file.resize(pick(file.size()));
            } else {
                // One to six flips, counted down from a number picked once. Two may hit the same
                // bit and cancel out, leaving the file sound, which is why no turn demands a
                // failure.
                for (std::size_t flips = 1 + pick(6); flips > 0; --flips) {
                    file[pick(file.size())] ^= static_cast<char>(1U << pick(8));
                }
            }
            const auto size = measureImage(file);
            const auto bitmap = decodeImage(file);
            if (!bitmap) continue;
            // A file that can be decoded must also be measurable, and the dereferences below rely
            // on it.
            ASSERT_TRUE(size);
            EXPECT_EQ(bitmap->width, static_cast<int>(size->width));
            EXPECT_EQ(bitmap->height, static_cast<int>(size->height));
            // The cast comes first so that the product is worked out in std::size_t; a damaged
            // header can claim sides whose product overflows an int.
            EXPECT_EQ(bitmap->bytes.size(),
                      static_cast<std::size_t>(bitmap->width) * bitmap->height * 4);
        }
    }
}

} // namespace
} // namespace engine
