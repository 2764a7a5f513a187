#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

class MappedFile;

/// How much of each pixel is inked, a byte each, in rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes{};
};

/// One typeface. Its measures are in ems and unrounded, so a text has the same shape at any size.
class Font {
public:
    struct Glyph {
        Font* font = nullptr;
        unsigned id = 0;
        /// The first character that it stands for.
        std::size_t character = 0;
        double advance = 0;
        Point offset{};
    };

    /// Null when the file is not a scalable font.
    static std::shared_ptr<Font> load(std::unique_ptr<const MappedFile> file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    double ascent() const;
    double lineHeight() const;
    bool has(char32_t character) const;

    /// The kerned glyphs of `count` characters of a text.
    std::vector<Glyph> shape(std::u32string_view text, std::size_t first, std::size_t count);
    /// The box around a glyph's ink, from its origin on the baseline.
    Bounds inkOf(unsigned glyph) const;
    /// Inks a glyph with its origin at any fraction of a pixel. Hinting moves the edges of level
    /// strokes onto the pixel grid, and leaves widths and spacing alone.
    void draw(unsigned glyph, Size emPixels, Point origin, bool isHinted, Coverage& target);

private:
    explicit Font(std::unique_ptr<const MappedFile> file);
    double inEms(double fontUnits) const;

    std::unique_ptr<const MappedFile> _file;
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    Size _emPixels;
};

} // namespace engine
