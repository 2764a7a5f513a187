#pragma once

#include "engine/base/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ScaleMode { LetterBox, ZoomStretch };

/// A variant of picture files, such as "@2x", used from the given content scale upwards.
struct ImageSuffix {
    std::string suffix{};
    double threshold = 1;
};

/// The area that every position is expressed in, and how it meets the screen.
struct ContentLayout {
    Size size{480, 320};
    ScaleMode scale = ScaleMode::LetterBox;
    std::vector<ImageSuffix> imageSuffixes{};
};

/// How the content area lies on the screen. Its size is fixed at start-up; a window that changes
/// shape later shows it with bars.
class Screen {
public:
    Screen(ContentLayout layout, Size pixelSize);

    void resize(Size pixelSize, std::optional<Bounds> safePixels);

    Size contentSize() const;
    double contentWidth() const { return contentSize().width; }
    double contentHeight() const { return contentSize().height; }
    Point centre() const { return bounds().centre(); }
    Bounds bounds() const { return {0, 0, contentWidth(), contentHeight()}; }
    /// What notches and rounded corners leave of the content area.
    Bounds safeArea() const;

    Size pixelSize() const;
    double pixelsPerUnit() const;
    Point pixelToContent(Point pixel) const;
    Point contentToPixel(Point content) const;
    /// The suffix of the picture variants in use; empty for the plain files.
    const std::string& imageSuffix() const;
    /// Every suffix to look for a picture under, the most fitting first.
    const std::vector<std::string>& suffixesToTry() const { return _suffixesToTry; }
    /// The whole pixels that the content area covers.
    const Bounds& viewport() const { return _viewport; }

private:
    void rankSuffixes();

    ContentLayout _layout;
    Size _pixelSize;
    std::optional<Bounds> _safePixels;
    Bounds _viewport;
    std::vector<std::string> _suffixesToTry;
};

} // namespace engine
