#pragma once

#include "zarn/frontend/frontend_config.h"

/// What the menus' screens and widgets agree on.
namespace adventure::menu {

/// Between the safe area's left edge and a screen's title and buttons.
inline constexpr double leftMargin = 20;

const FrontendConfig& config();

/// A font key and a size.
struct Type {
    std::string font{};
    double size = 12;

    Type scaled(double factor) const { return {font, size * factor}; }
    /// The dyslexia-friendly font is much wider, so it is set smaller by `factor`.
    Type accessible(double factor = 0.75) const;
};

Type typeOf(std::string_view role);

/// The colour of a widget's type and outlines.
Rgba inkOf(bool isHighlighted);

} // namespace adventure::menu
