#pragma once

#include "engine/display/display_object.h"

#include <string>

namespace engine {

class TextLayout;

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
    Text() = default;
    Text(Scene& scene, TextOptions options);

    const std::string& text() const;
    void setText(std::string text);
    double fontSize() const;
    void setFontSize(double size);
    void setFont(std::string font);
    void setAlign(Align align);
    Rgba fillColour() const;

    double lineHeight() const;
    /// The top of a caret before the given character, from the text's top-left corner.
    Point caretBefore(std::size_t character) const;

    /// Changes the box that the text wraps in and is cut off by, on the sides that differ.
    void setSize(Size size) override;
    bool hasFill() const override { return true; }
    void setFillColour(Rgba colour) override { _options.colour = colour; }

protected:
    Bounds localBounds() const override;
    void paint(const Canvas& canvas) const override;

private:
    template <typename Value>
    void change(Value& option, Value value);
    void layOut();

    TextOptions _options;
    std::shared_ptr<const TextLayout> _layout;
};

} // namespace engine
