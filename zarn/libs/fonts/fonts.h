#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pondrel {

/// Maps the short font keys that configuration and code use to fonts that the engine accepts.
class Fonts {
public:
    /// Replaces any font of that key, and gives the font back.
    std::string registerFont(const std::string& key, std::string font);
    /// Registers every installed font under its own name, and "systemFont" and "systemFontBold".
    void registerNativeFonts();

    /// The key itself when nothing is registered under it. On the console, a font registered under
    /// the key followed by "-switch" comes first.
    std::string get(std::string_view key) const;
    std::vector<std::string> list() const;

    /// To the engine, no name at all means the system font.
    static std::string systemFont() { return {}; }
    static std::string systemFontBold() { return "DejaVuSans-Bold.ttf"; }

private:
    std::map<std::string, std::string, std::less<>> _fonts;
};

Fonts& fonts();

} // namespace Pondrel
