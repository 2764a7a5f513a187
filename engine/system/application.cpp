/*
 * Works out the content area, scale mode and image suffixes for a device and its screen. Only the
 * proportions of the screen matter, and its longer side is taken as the width however it is held.
 */
#include "engine/system/application.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Size smallestContent{480, 320};
constexpr Size unknownScreen{4, 3};

Size contentSizeFor(Size pixels) {
    const double longSide = std::max(pixels.width, pixels.height);
    const double shortSide = std::min(pixels.width, pixels.height);
    // Multiplying first keeps a whole quotient whole, so that it is not rounded up.
    const double width = std::ceil(smallestContent.height * longSide / shortSide);
    const double height = std::ceil(smallestContent.width * shortSide / longSide);
    // One side keeps its minimum and the other grows. For 1920 by 1080 the width is 568.9 rounded
    // up to 569 and the height 270 is raised to 320; for 4:3 the result is 480 by 360.
    return {std::max(width, smallestContent.width), std::max(height, smallestContent.height)};
}

} // namespace

ContentLayout contentLayoutFor(const DeviceProfile& device, std::optional<Size> pixelSize) {
    // A zero side would be divided by in contentSizeFor, so it counts as unknown.
    const bool isKnown = pixelSize && pixelSize->width > 0 && pixelSize->height > 0;
    const bool isMac = device.platform == "macos";
    ContentLayout layout{.size = contentSizeFor(isKnown ? *pixelSize : unknownScreen),
                         .scale = isMac ? ScaleMode::ZoomStretch : ScaleMode::LetterBox,
                         .imageSuffixes = {{"@2x", 1.5}, {"@4x", 4}}};
    // This replaces both suffixes set above; it does not add a third.
    if (isMac || device.platform == "nx64") layout.imageSuffixes = {{"@3x", 1.5}};
    return layout;
}

} // namespace engine
