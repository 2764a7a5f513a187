#include "zarn/libs/fonts/fonts.h"

#include "engine/base/lookup.h"
#include "engine/text/installed_fonts.h"
#include "zarn/libs/device/device.h"

namespace Pondrel {

std::string Fonts::registerFont(const std::string& key, std::string font) {
    return _fonts[key] = std::move(font);
}

void Fonts::registerNativeFonts() {
    for (const auto& [name, file] : engine::listInstalledFonts()) registerFont(name, name);
    registerFont("systemFont", _nativeRegular);
    registerFont("systemFontBold", _nativeBold);
}

void Fonts::setNativeFonts(std::string regular, std::string bold) {
    _nativeRegular = std::move(regular);
    _nativeBold = std::move(bold);
}

std::string Fonts::get(std::string_view key) const {
    const std::string name(key);
    if (device().isConsole() && name.find("switch") == name.npos) {
        if (auto variant = engine::lookUp(_fonts, name + "-switch")) return *variant;
    }
    return engine::lookUp(_fonts, name).value_or(name);
}

std::vector<std::string> Fonts::list() const {
    std::vector<std::string> keys;
    keys.reserve(_fonts.size());
    for (const auto& [key, font] : _fonts) keys.push_back(key);
    return keys;
}

} // namespace Pondrel
