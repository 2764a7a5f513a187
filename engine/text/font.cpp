/*
 * Loads a typeface into two libraries that read the same bytes: HarfBuzz chooses and places
 * glyphs, and FreeType draws them. Shaping and measuring work in font units divided down to ems,
 * and only draw() deals in pixels. The glyph ids that shape() returns are what inkOf() and draw()
 * take. The FreeType face holds one current size, which draw() changes as needed, so draws with
 * one Font must not overlap.
 */
#include "engine/text/font.h"

#include "engine/files/mapped_file.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos fixed(double pixels) {
    return std::lround(pixels * 64);
}

/// Adds a rendered glyph to what is there, since neighbours can share a pixel.
void stamp(const FT_Bitmap& glyph, int left, int top, Coverage& target) {
    // Clips the glyph to the target. A glyph 10 wide at left -3 in a target 5 wide uses its
    // columns 3 to 7, which land on 0 to 4.
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(static_cast<int>(glyph.width), target.width - left);
    const int endRow = std::min(static_cast<int>(glyph.rows), target.height - top);
    for (int row = std::max(0, -top); row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            auto& pixel = target.bytes[(top + row) * target.width + left + column];
            // The sum is made as an int and capped, so 200 and 100 give 255 and do not wrap round.
            // Glyph rows are stepped by pitch, which can be larger than the width.
            pixel = std::min(pixel + glyph.buffer[row * glyph.pitch + column], 255);
        }
    }
}

} // namespace

std::shared_ptr<Font> Font::load(std::unique_ptr<const MappedFile> file) {
    std::shared_ptr<Font> font(new Font(std::move(file)));
    // The shaper is made last in the constructor, so having one means that every earlier step
    // succeeded.
    return font->_shaper ? font : nullptr;
}

Font::Font(std::unique_ptr<const MappedFile> file) : _file(std::move(file)) {
    // Neither library copies these bytes. The mapping must therefore outlive the face and the
    // shaper, which is why the font owns the file.
    const std::string_view bytes = _file->bytes();
    if (FT_Init_FreeType(&_library) != 0) return;
    if (FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &_face) != 0) {
        return;
    }
    // units_per_EM is the divisor in inEms(), so zero has to be ruled out here.
    if (!FT_IS_SCALABLE(_face) || !FT_IS_SFNT(_face) || _face->units_per_EM == 0) return;

    hb_blob_t* blob = hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    _shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, and the face to the blob. These calls only
    // give up the local ones.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_font_destroy(_shaper);
    // Releases the face together with the library. The file is a member and is unmapped only after
    // this body has run.
    FT_Done_FreeType(_library);
}

double Font::ascent() const {
    // The descender is negative below the baseline. With ascender 1900, descender -500, height
    // 2600 and 2000 units to the em, the gap is 200; half of it goes above, so the ascent is 1 em.
    const int gap = _face->height - (_face->ascender - _face->descender);
    return inEms(_face->ascender + gap / 2.0);
}

double Font::lineHeight() const {
    return inEms(_face->height);
}

bool Font::has(char32_t character) const {
    return FT_Get_Char_Index(_face, character) != 0;
}

std::vector<Font::Glyph> Font::shape(std::u32string_view text, std::size_t first,
                                     std::size_t count) {
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text is passed, with the part to shape marked by `first` and `count`. HarfBuzz
    // thus sees the neighbouring characters, and cluster values are indices into the whole text,
    // as Glyph::character needs.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(first),
                        static_cast<int>(count));
    // Left unset, the language would come from the machine's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper, buffer, nullptr, 0);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &length);
    std::vector<Glyph> glyphs;
    glyphs.reserve(length);
    for (unsigned i = 0; i < length; ++i) {
        // HarfBuzz measures y upwards and this engine downwards, hence the minus on the y offset.
        // Positions come in font units because the shaper keeps its default scale.
        glyphs.push_back({this,
                          infos[i].codepoint,
                          infos[i].cluster,
                          inEms(places[i].x_advance),
                          {inEms(places[i].x_offset), -inEms(places[i].y_offset)}});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

Bounds Font::inkOf(unsigned glyph) const {
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(_shaper, glyph, &ink);
    // The height is negative, as it runs down from the top. A bearing of 1500 and a height of
    // -1500 at 2000 units to the em give y from -0.75 to 0. A blank glyph gives a box of no size.
    return {inEms(ink.x_bearing), -inEms(ink.y_bearing), inEms(ink.x_bearing + ink.width),
            -inEms(ink.y_bearing + ink.height)};
}

void Font::draw(unsigned glyph, Size emPixels, Point origin, bool isHinted, Coverage& target) {
    if (emPixels != _emPixels) {
        // Asking by scale keeps the fractions that FreeType would round off a nominal size.
        const auto scale = [this](double pixels) { return fixed(inEms(pixels) * 0x10000); };
        // A scale is a 16.16 factor from font units to sixty-fourths of a pixel. For 20 pixels and
        // 2000 units to the em it is 41943, which takes 2000 units to 1280, or 20 pixels.
        FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_SCALES, scale(emPixels.width),
                                   scale(emPixels.height), 0, 0};
        if (FT_Request_Size(_face, &request) != 0) return;
        // Remembered only after success, so a refused size is asked for again next time.
        _emPixels = emPixels;
    }
    const FT_Int32 hinting = isHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // An embedded bitmap would have no outline to shift by a fraction, so bitmaps are turned down.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_BITMAP | hinting) != 0) return;

    FT_GlyphSlot slot = _face->glyph;
    // Bitmaps land on whole pixels, so the fraction is moved into the outline before rendering. An
    // origin of (10.25, 20.5) shifts it by 16 to the right and 32 down, in sixty-fourths, and
    // stamps it from (10, 20).
    const Point whole{std::floor(origin.x), std::floor(origin.y)};
    FT_Outline_Translate(&slot->outline, fixed(origin.x - whole.x), -fixed(origin.y - whole.y));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    // bitmap_top counts upwards from the baseline to the first row, so it is subtracted.
    stamp(slot->bitmap, static_cast<int>(whole.x) + slot->bitmap_left,
          static_cast<int>(whole.y) - slot->bitmap_top, target);
}

double Font::inEms(double fontUnits) const {
    return fontUnits / _face->units_per_EM;
}

} // namespace engine
