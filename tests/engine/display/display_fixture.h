/*
 * Gives the display tests a real window, scratch folders and a small display, with helpers that
 * paint pictures from a function of x and y and read pixels back. A test usually writes pictures
 * into the resources, places objects, and then compares at() with a colour. Reading a pixel draws
 * the scene, while tick() only moves time on, so tests that count textures or frames depend on
 * which of the two they call.
 */
#pragma once

#include "engine/base/diagnostics.h"
#include "engine/display/display.h"
#include "engine/environment.h"
#include "engine/render/image_codec.h"
#include "engine/window/window.h"
#include "tests/support/folders.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

namespace engine {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types that they print.
inline void PrintTo(const Rgba& colour, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", colour.r, colour.g, colour.b, colour.a);
}

inline void PrintTo(const Bounds& box, std::ostream* out) {
    *out << fmt::format("({}, {})-({}, {})", box.xMin, box.yMin, box.xMax, box.yMax);
}

inline void PrintTo(const Bitmap& bitmap, std::ostream* out) {
    *out << fmt::format("a bitmap of {} by {}", bitmap.width, bitmap.height);
}

inline constexpr Rgba red{1, 0, 0};
inline constexpr Rgba green{0, 1, 0};
inline constexpr Rgba blue{0, 0, 1};

MATCHER_P2(IsColourWithin, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    // The channel that is furthest off decides, alpha included.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b), std::abs(arg.a - expected.a)}) <= tolerance;
}

inline auto IsColour(Rgba expected) {
    // 0.02 is about five steps of an 8-bit channel, which leaves room for rounding and for JPEG's
    // losses.
    return IsColourWithin(expected, 0.02);
}

using Pattern = std::function<Rgba(int x, int y)>;

// The pattern is asked for each pixel, with y counting down from the top row.
inline Bitmap bitmapOf(int width, int height, const Pattern& pattern) {
    Texture texture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture.setPixel(x, y, pattern(x, y));
    }
    texture.invalidate();
    return *texture.shown();
}

inline Pattern plain(Rgba colour) {
    // The colour is captured by value, since the pattern outlives this call.
    return [colour](int, int) { return colour; };
}

/// The sum of `measure` over all the pixels.
inline double total(const Bitmap& bitmap, const std::function<double(Rgba)>& measure) {
    double sum = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) sum += measure(bitmap.pixel(x, y));
    }
    return sum;
}

/// A black display of 100 by 100 units, a pixel each until it is resized.
class DisplayFixture : public testing::Test {
protected:
    static constexpr Point middle{50, 50};

    // Takes a whole new screenshot for each call. The position is in pixels, which are the same as
    // units only until the display is resized.
    Rgba at(int x, int y) { return display.screenshot().pixel(x, y); }

    Handle<Shape> rect(Display::Parent parent, Point centre, Size size, Rgba colour) {
        auto shape = display.newRect(parent, centre, size);
        shape->setFillColour(colour);
        return shape;
    }

    void writePicture(const std::string& name, int width, int height, const Pattern& pattern) {
        // Any name that does not end in ".jpg" is written as PNG.
        const auto format = name.ends_with(".jpg") ? ImageFormat::Jpeg : ImageFormat::Png;
        resources.write(name, encodeImage(bitmapOf(width, height, pattern), format).value());
    }

    void tick(int count = 1) {
        while (count-- > 0) display.update();
    }

    // Members are built in this order and destroyed in reverse. The order matters: files takes the
    // paths of both folders, and display is given files and diagnostics.
    test::ScratchFolder resources;
    test::ScratchFolder documents;
    Window window{Environment{.windowSize = {100, 100}}};
    Files files{{.resources = {resources.path()}, .documents = documents.path()}};
    Diagnostics diagnostics;
    Display display{files,
                    diagnostics,
                    {.size = {100, 100}, .imageSuffixes = {{"@2x", 1.5}, {"@4x", 4}}},
                    {100, 100}};
    Owner owner;
};

} // namespace engine
