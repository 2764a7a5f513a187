/*
 * Answers the menus' questions of style from the frontend's config and the player's settings, read
 * afresh on each call.
 */
#include "zarn/frontend/style.h"

#include "engine/base/lookup.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/palette.h"

namespace adventure::menu {

const FrontendConfig& config() {
    return zarn->frontend().config();
}

Type Type::accessible(double factor) const {
    // With the setting on, a size of 20 becomes 15 at the default factor.
    return Pondrel::settings().isOn("accessibilityOpenDyslexicFontEnabled") ? scaled(factor)
                                                                            : *this;
}

Type typeOf(std::string_view role) {
    // A role without a font of its own gets the primary one.
    const FontRole font = engine::lookUp(config().fonts, role).value_or(config().primaryFont);
    return {font.name, font.size};
}

Rgba inkOf(bool isHighlighted) {
    return isHighlighted ? config().primaryColour : palette::cream;
}

} // namespace adventure::menu
