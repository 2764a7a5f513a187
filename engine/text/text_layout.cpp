/*
 * Breaks a text into lines of positioned glyphs, measures it, finds carets in it and draws it into
 * a coverage bitmap. The constructor does the layout once: it splits the text at newlines, shapes
 * and wraps each paragraph, aligns the lines and then gathers the ink box. Lengths are in the
 * text's own units, and a scale to pixels comes in only with pixelWindow() and rasterise(). Both
 * measuring and drawing go through forEachGlyph(), so they agree on where each glyph lies.
 */
#include "engine/text/text_layout.h"

#include "engine/render/bounds.h"
#include "engine/render/transform.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// Larger letters are sharp enough as they are, and keep their true shapes.
constexpr double largestHintedEmPixels = 40;
constexpr double largestEm = 4096;

std::u32string printableCharacters(std::string_view utf8) {
    std::u32string text = decodeUtf8(utf8);
    std::ranges::replace(text, U'\t', U' ');
    // Characters are replaced one for one and not removed, so indices into the decoded text still
    // hold for glyphs and carets. Newlines are kept because the constructor splits at them.
    std::ranges::replace_if(
        text, [](char32_t c) { return c < U' ' && c != U'\n'; }, U'\u200B');
    return text;
}

bool allowsBreakAfter(char32_t character) {
    // This range also takes in kana and CJK punctuation, which are written without spaces between
    // words.
    const bool isIdeographic = character >= U'\u3000' && character <= U'\u9FFF';
    return isIdeographic ||
           std::u32string_view(U" -\u2013\u2014").find(character) != std::u32string_view::npos;
}

double shareBefore(Align align) {
    switch (align) {
    case Align::Left: return 0;
    case Align::Centre: return 0.5;
    case Align::Right: return 1;
    }
    return 0;
}

} // namespace

// Gives the visitor each glyph with its x and the line's baseline. The glyph's own vertical offset
// is left for the visitor to add, so that rasterise() can round the baseline first.
template <typename Visitor>
void TextLayout::forEachGlyph(Visitor visit) const {
    double top = 0;
    for (const Line& line : _lines) {
        // A line that starts at or below the height is skipped; one that starts above it is
        // visited whole. With a font size of 0 the line height is 0, so without a set height
        // nothing is visited.
        if (top >= _size.height) return;
        double pen = line.left;
        for (const Font::Glyph& glyph : line.glyphs) {
            // The main font's ascent is used even for glyphs from the fallback, which keeps both
            // on one baseline.
            visit(glyph, pen + glyph.offset.x * _em, top + _font->ascent() * _em);
            pen += glyph.advance * _em;
        }
        top += _lineHeight;
    }
}

TextLayout::TextLayout(const TextOptions& options, std::shared_ptr<Font> font,
                       std::shared_ptr<Font> fallback)
    : _font(std::move(font)), _fallback(std::move(fallback)),
      _em(options.fontSize > 0 ? std::min(options.fontSize, largestEm) : 0),
      _lineHeight(_font->lineHeight() * _em) {
    const std::u32string text = printableCharacters(options.text);
    // With `<=`, an empty text still makes one line, and "ab\n" makes two, the second empty.
    // align() relies on there being at least one line.
    for (std::size_t first = 0; first <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', first), text.size());
        addParagraph(text, first, end, options.width);
        first = end + 1;
    }
    // Must come before forEachGlyph(), which reads the height and the left edges that this sets.
    align(options);

    std::optional<Bounds> ink;
    forEachGlyph([&](const Font::Glyph& glyph, double x, double baseline) {
        const Point origin{x, baseline + glyph.offset.y * _em};
        const Bounds box = Transform::placement(origin, 0, _em, _em)(glyph.font->inkOf(glyph.id));
        // Blank glyphs such as spaces are left out, so the box covers only what will be inked.
        if (!isEmpty(box)) ink = united(ink.value_or(box), box);
    });
    _ink = ink.value_or(Bounds{});
    if (options.height) _ink.yMax = std::min(_ink.yMax, *options.height);
}

Point TextLayout::caretBefore(std::size_t character) const {
    // Finds the last line that starts at or before the character. A character at a wrap therefore
    // has its caret at the start of the new line and not at the end of the old one.
    std::size_t row = 0;
    while (row + 1 < _lines.size() && _lines[row + 1].first <= character) ++row;
    const Line& line = _lines[row];

    double x = line.left;
    for (std::size_t i = 0; i < line.glyphs.size() && line.glyphs[i].character < character; ++i) {
        // A ligature is shared evenly among its characters.
        const std::size_t first = line.glyphs[i].character;
        const std::size_t end =
            i + 1 < line.glyphs.size() ? line.glyphs[i + 1].character : line.end;
        // For a ligature of characters 4 to 6 with an advance of 30, the caret before 5 lies a
        // third of the way in, at 10. The loop ensures first < character, so the divisor is above
        // 0 when end > character. Otherwise the glyph lies wholly before the caret and counts in
        // full.
        const double share = end > character ? static_cast<double>(character - first) /
                                                   static_cast<double>(end - first)
                                             : 1;
        x += line.glyphs[i].advance * _em * share;
    }
    return {x, static_cast<double>(row) * _lineHeight};
}

Bounds TextLayout::pixelWindow(Size scale) const {
    // The margin takes up what hinting and the rounding of baselines move.
    return grown(roundedOutwards(Transform::scaling(scale.width, scale.height)(_ink)), 1);
}

Coverage TextLayout::rasterise(Size scale, bool isOnPixelGrid) const {
    const Bounds window = pixelWindow(scale);
    Coverage coverage{static_cast<int>(window.width()), static_cast<int>(window.height())};
    // The new bytes are zero, which draw() needs because it adds to what is there.
    coverage.bytes.resize(static_cast<std::size_t>(coverage.width) * coverage.height);

    const Size emPixels{_em * scale.width, _em * scale.height};
    const bool isHinted = isOnPixelGrid && emPixels.height <= largestHintedEmPixels;
    forEachGlyph([&](const Font::Glyph& glyph, double x, double baseline) {
        const double row = baseline * scale.height;
        // Only the baseline is rounded, and the offset is added afterwards, so accents keep their
        // distance from their letters. With a baseline at 15.4 and an offset of -0.1 em at 20
        // pixels, y is 15 - 2 = 13. The x position keeps its fraction.
        const double y = (isOnPixelGrid ? std::round(row) : row) + glyph.offset.y * emPixels.height;
        glyph.font->draw(glyph.id, emPixels, {x * scale.width - window.xMin, y - window.yMin},
                         isHinted, coverage);
    });
    return coverage;
}

std::vector<Font::Glyph> TextLayout::shape(std::u32string_view text, std::size_t first,
                                           std::size_t end) const {
    const auto fontFor = [this](char32_t character) {
        // A character that neither font has stays with the main font and does not break the run.
        const bool isBorrowed = !_font->has(character) && _fallback && _fallback->has(character);
        return isBorrowed ? _fallback.get() : _font.get();
    };
    std::vector<Font::Glyph> glyphs;
    while (first < end) {
        Font* font = fontFor(text[first]);
        std::size_t count = 1;
        while (first + count < end && fontFor(text[first + count]) == font) ++count;
        // Each stretch in one font is shaped as a unit, since kerning and ligatures work only
        // within a font. Passing the whole text keeps the glyphs' character indices valid for it.
        const auto run = font->shape(text, first, count);
        glyphs.insert(glyphs.end(), run.begin(), run.end());
        first += count;
    }
    return glyphs;
}

void TextLayout::addParagraph(std::u32string_view text, std::size_t first, std::size_t end,
                              std::optional<double> width) {
    const auto glyphs = shape(text, first, end);
    // `rest` and `taken` are views into `glyphs`, and each line copies its share. The paragraph is
    // shaped once and not again after wrapping.
    Glyphs rest = glyphs;
    // The body runs at least once, so an empty paragraph still gets its line. countFitting() takes
    // at least one glyph when there are any, so the loop ends.
    do {
        Glyphs taken = rest.first(width ? countFitting(text, rest, *width) : rest.size());
        rest = rest.subspan(taken.size());
        Line line{{taken.begin(), taken.end()}, first, rest.empty() ? end : rest.front().character};
        // With a set width, trailing spaces do not count towards the line's width and so do not
        // disturb centred or right-aligned text. They stay in line.glyphs, which was copied before
        // this, so carets can still move through them.
        while (width && !taken.empty() && text[taken.back().character] == U' ') {
            taken = taken.first(taken.size() - 1);
        }
        for (const Font::Glyph& glyph : taken) line.width += glyph.advance * _em;
        first = line.end;
        _lines.push_back(std::move(line));
    } while (!rest.empty());
}

std::size_t TextLayout::countFitting(std::u32string_view text, Glyphs glyphs, double width) const {
    // A text must still fit when it is given the width that it was measured to have.
    constexpr double tolerance = 1e-6;

    double pen = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = text[glyphs[i].character];
        pen += glyphs[i].advance * _em;
        // Spaces may hang over the edge, and the first glyph is taken however wide it is. With
        // advances of 10 and a width of 35, "ab cd" overflows at "c" and breaks after the space,
        // giving 3. Without an earlier break, the word is cut before the glyph that overflows.
        if (i > 0 && character != U' ' && pen > width + tolerance) return lastBreak ? lastBreak : i;
        // Noted only after the test above, so a glyph that does not fit cannot serve as its own
        // break.
        if (allowsBreakAfter(character)) lastBreak = i + 1;
    }
    return glyphs.size();
}

void TextLayout::align(const TextOptions& options) {
    const double widest = std::ranges::max_element(_lines, {}, &Line::width)->width;
    _size = {options.width.value_or(widest),
             options.height.value_or(static_cast<double>(_lines.size()) * _lineHeight)};
    for (Line& line : _lines) line.left = (_size.width - line.width) * shareBefore(options.align);
}

} // namespace engine
