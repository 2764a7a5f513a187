/*
 * Parses hexadecimal colours, converts colours to grey and sepia, and looks colours up by name. A
 * palette holds names rather than colours, so a lookup through one takes two steps: from key to
 * name, then from name to colour. Registering a name again thus changes it in every palette that
 * uses it.
 */
#include "zarn/libs/colour/colour.h"

#include "engine/base/lookup.h"
#include "zarn/libs/utilities/text.h"

#include <algorithm>
#include <charconv>

namespace Pondrel {
namespace {

using engine::Rgba;

constexpr std::size_t fewestDigits = 5;

std::optional<double> readChannel(std::string_view digits) {
    unsigned level = 0;
    const char* const begin = digits.data();
    const char* const end = begin + digits.size();
    // Parsing stops at the first character that is not hexadecimal, so "1g" ends short of `end`
    // and is refused.
    if (std::from_chars(begin, end, level, 16).ptr != end) return std::nullopt;
    return level / 255.0;
}

} // namespace

std::optional<Rgba> Colour::hexToRGB(std::string_view text) {
    const std::string digits = Utilities::removeCharacter(text, '#');
    // With five digits the last `substr` still has one to read: "#ff800" gives red 255/255, green
    // 128/255 and blue 0.
    if (digits.size() < fewestDigits) return std::nullopt;
    const auto red = readChannel(digits.substr(0, 2));
    const auto green = readChannel(digits.substr(2, 2));
    const auto blue = readChannel(digits.substr(4, 2));
    if (!red || !green || !blue) return std::nullopt;
    return Rgba{*red, *green, *blue};
}

Rgba Colour::rgbToGrayscale(Rgba colour) {
    return Rgba::grey((colour.r + colour.g + colour.b) / 3, colour.a);
}

Rgba Colour::rgbToSepia(Rgba colour) {
    const auto mix = [&](double red, double green, double blue) {
        // The weights can add up to more than 1: white would get a red of 1.351, which is cut to
        // 1, while its blue comes to 0.937.
        return std::min(1.0, red * colour.r + green * colour.g + blue * colour.b);
    };
    return {mix(0.393, 0.769, 0.189), mix(0.349, 0.686, 0.168), mix(0.272, 0.534, 0.131), colour.a};
}

void Colour::init() {
    _colours.clear();
    _palettes.clear();
}

void Colour::registerColour(const std::string& name, Rgba colour) {
    _colours[name] = colour;
}

bool Colour::registerColour(const std::string& name, std::string_view hex) {
    const auto colour = hexToRGB(hex);
    if (colour) registerColour(name, *colour);
    return colour.has_value();
}

std::optional<Rgba> Colour::get(std::string_view name) const {
    return engine::lookUp(_colours, name);
}

std::optional<Rgba> Colour::get(std::string_view key, std::string_view palette) const {
    // An unknown palette reads as an empty one, so it gives nothing, just as an unknown key does.
    const auto name = engine::lookUp(list(palette), key);
    return name ? get(*name) : std::nullopt;
}

Colour::Palette Colour::list(std::string_view palette) const {
    return engine::lookUp(_palettes, palette).value_or(Palette());
}

std::string Colour::createPalette(const std::string& name) {
    _palettes[name].clear();
    return name;
}

bool Colour::addToPalette(std::string_view palette, const std::string& key,
                          std::string colourName) {
    const auto found = _palettes.find(palette);
    if (found == _palettes.end()) return false;
    // The colour name is not checked here; it may be registered later, and until then a lookup of
    // the key gives nothing.
    found->second[key] = std::move(colourName);
    return true;
}

} // namespace Pondrel
