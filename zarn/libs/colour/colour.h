#pragma once

#include "engine/base/rgba.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Pondrel {

/// Converts colours, and keeps named ones and palettes of them.
class Colour {
public:
    using Colours = std::map<std::string, engine::Rgba, std::less<>>;
    /// From a key to the name of a registered colour.
    using Palette = std::map<std::string, std::string, std::less<>>;

    /// Reads "#rrggbb", with or without the "#", and ignores what follows. Of five digits the last
    /// is the whole of blue. Nothing for fewer, or for anything that is not hexadecimal.
    static std::optional<engine::Rgba> hexToRGB(std::string_view text);
    /// These two keep the alpha.
    static engine::Rgba rgbToGrayscale(engine::Rgba colour);
    static engine::Rgba rgbToSepia(engine::Rgba colour);

    /// Forgets every colour and palette.
    void init();

    void registerColour(const std::string& name, engine::Rgba colour);
    /// False, with nothing registered, when the text is not a colour.
    bool registerColour(const std::string& name, std::string_view hex);
    std::optional<engine::Rgba> get(std::string_view name) const;
    std::optional<engine::Rgba> get(std::string_view key, std::string_view palette) const;
    const Colours& list() const { return _colours; }
    /// Empty when there is no such palette.
    Palette list(std::string_view palette) const;

    /// Replaces any palette of that name, and gives the name back.
    std::string createPalette(const std::string& name);
    /// False when there is no such palette.
    bool addToPalette(std::string_view palette, const std::string& key, std::string colourName);

private:
    Colours _colours;
    std::map<std::string, Palette, std::less<>> _palettes;
};

Colour& colour();

} // namespace Pondrel
