#pragma once

#include <string>
#include <string_view>

namespace adventure {

/// Registers the game's fonts under their keys.
class Fonts {
public:
    Fonts();

    /// The font for `TextOptions::font`. While the player asks for the dyslexia-friendly font,
    /// every key leads to that one, unless `ignoreAccessibility` is set.
    std::string get(std::string_view key, bool ignoreAccessibility = false) const;
};

} // namespace adventure
