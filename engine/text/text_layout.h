#pragma once

#include "engine/display/text.h"
#include "engine/text/font.h"

#include <span>

namespace engine {

/// A text broken into lines and set, with its top-left corner at the origin. It never changes, and
/// can be inked at any scale.
class TextLayout {
public:
    /// Of the options, only the text, size, box and alignment count.
    TextLayout(const TextOptions& options, std::shared_ptr<Font> font,
               std::shared_ptr<Font> fallback);

    Size size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// The box around what shows of the glyphs, which may reach beyond the text's own.
    const Bounds& ink() const { return _ink; }
    /// The top of a caret that stands before a character, or after the last.
    Point caretBefore(std::size_t character) const;

    /// The whole pixels that `rasterise` gives at so many pixels to the unit.
    Bounds pixelWindow(Size scale) const;
    Coverage rasterise(Size scale, bool isOnPixelGrid) const;

private:
    using Glyphs = std::span<const Font::Glyph>;

    struct Line {
        std::vector<Font::Glyph> glyphs{};
        /// The characters from `first` up to `end`, which is where the next line or break begins.
        std::size_t first = 0;
        std::size_t end = 0;
        /// Without the spaces at which it was wrapped.
        double width = 0;
        double left = 0;
    };

    std::vector<Font::Glyph> shape(std::u32string_view text, std::size_t first,
                                   std::size_t end) const;
    void addParagraph(std::u32string_view text, std::size_t first, std::size_t end,
                      std::optional<double> width);
    /// How many of the glyphs go on one line; at least one.
    std::size_t countFitting(std::u32string_view text, Glyphs glyphs, double width) const;
    void align(const TextOptions& options);
    /// Calls `visit(glyph, x, baseline)` for each glyph.
    template <typename Visitor>
    void forEachGlyph(Visitor visit) const;

    std::shared_ptr<Font> _font;
    std::shared_ptr<Font> _fallback;
    double _em;
    double _lineHeight;
    std::vector<Line> _lines;
    Size _size;
    Bounds _ink;
};

} // namespace engine
