#pragma once

#include "engine/display/display_object.h"

#include <string>

namespace engine {

enum class Align { Left, Centre, Right };

struct TextOptions {
    std::string text{};
    Point position{};
    /// A font file among the resources, or the bare file name of an installed font. Empty is the
    /// system font.
    std::string font{};
    /// The size of an em, in content units.
    double fontSize = 12;
    /// Lines wrap at this width; without it the text is as wide as its longest line.
    std::optional<double> width{};
    /// What does not fit is cut off; without it the text is as tall as its lines.
    std::optional<double> height{};
    Align align = Align::Left;
    Rgba colour = white;
};

/// UTF-8 text, measured as soon as it changes and drawn sharp at whatever scale it ends up.
class Text : public DisplayObject {
public:
    const std::string& text() const;
    void setText(std::string text);
    double fontSize() const;
    void setFontSize(double size);
    void setFont(std::string font);
    void setAlign(Align align);
    Rgba fillColour() const;
};

} // namespace engine
