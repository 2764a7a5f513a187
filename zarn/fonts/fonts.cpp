#include "zarn/fonts/fonts.h"

#include "engine/files/files.h"
#include "zarn/config.h"
#include "zarn/libs/fonts/fonts.h"
#include "zarn/libs/settings/settings.h"

namespace adventure {
namespace {

constexpr const char* dyslexicKey = "openDyslexic";

/// A font that the game does not carry itself is looked for among the installed ones.
std::string locateFont(const std::string& fileName) {
    const std::string bundled = "game/fonts/" + fileName;
    return Pondrel::files().exists(bundled) ? bundled : fileName;
}

} // namespace

Fonts::Fonts() {
    Pondrel::Fonts& fonts = Pondrel::fonts();
    fonts.registerNativeFonts();
    // The dyslexia-friendly faces are the installed ones, so that every game has them whether or
    // not its own configuration names them.
    fonts.registerFont(dyslexicKey, "OpenDyslexic-Regular.otf");
    fonts.registerFont("openDyslexic-bold", "OpenDyslexic-Bold.otf");

    const Json config = readConfig("fonts");
    for (const auto& [key, value] : engine::json::members(config)) {
        if (const auto fileName = engine::json::as<std::string>(value)) {
            fonts.registerFont(key, locateFont(*fileName));
        }
    }
}

std::string Fonts::get(std::string_view key, bool ignoreAccessibility) const {
    const bool isReplaced =
        !ignoreAccessibility && Pondrel::settings().isOn("accessibilityOpenDyslexicFontEnabled");
    return Pondrel::fonts().get(isReplaced ? dyslexicKey : key);
}

} // namespace adventure
