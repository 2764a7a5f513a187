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

    /// What "systemFont" and "systemFontBold" stand for from the next registration of the
    /// native fonts, on a machine whose own fonts the game replaces.
    void setNativeFonts(std::string regular, std::string bold);
    const std::string& systemFontBold() const { return _nativeBold; }

private:
    std::map<std::string, std::string, std::less<>> _fonts;
    /// To the engine, no name at all means its system font.
    std::string _nativeRegular{};
    std::string _nativeBold = "DejaVuSans-Bold.ttf";
};

Fonts& fonts();

} // namespace Pondrel
