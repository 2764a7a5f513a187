/*
 * Converts between UTF-8 and UTF-32, reading by way of a HarfBuzz buffer and writing the bytes by
 * hand.
 */
#include "engine/text/utf8.h"

#include <hb.h>

#include <memory>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    // Nothing has been shaped, so the codepoint fields still hold characters and not glyph
    // numbers.
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters;
    for (unsigned i = 0; i < count; ++i) characters.push_back(decoded[i].codepoint);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr unsigned leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC counts 1 + 1 + 0 = 2 trailing bytes and becomes E2 82 AC.
        int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text.push_back(static_cast<char>(leadBits[trailing] | character >> (6 * trailing)));
        while (trailing-- > 0) {
            text.push_back(static_cast<char>(0x80U | (character >> (6 * trailing) & 0x3FU)));
        }
    }
    return text;
}

} // namespace engine
