/*
 * Builds the plates and labels that panels share, and works out where a panel fits between the
 * HUD's buttons and below the notification cards. The colour mode is either mixed into the colours
 * at creation, as in newTintedPanel and newLabel, or laid over finished objects by
 * applyModeFilterWithin.
 */
#include "zarn/ui/panel.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/notifications/notifications.h"

#include <algorithm>

namespace adventure::ui {

Handle<engine::Shape> newPanel(const Handle<engine::Group>& parent, Point centre, Size size,
                               Rgba colour) {
    const auto panel = display().newRoundedRect(parent, centre, size, palette::cornerRadius);
    panel->setFillColour(colour);
    panel->strokeColour = palette::rim;
    panel->strokeWidth = palette::rimWidth;
    return panel;
}

Handle<engine::Shape> newTintedPanel(const Handle<engine::Group>& parent, Point centre, Size size,
                                     Rgba colour, Rgba rim) {
    const auto panel = newPanel(parent, centre, size, zarn->modeColour(colour));
    // Replaces the plain rim colour that newPanel has just set.
    panel->strokeColour = zarn->modeColour(rim);
    return panel;
}

Handle<engine::Text> newLabel(const Handle<engine::Group>& parent, engine::TextOptions options) {
    constexpr double dyslexicScale = 0.75;
    if (Pondrel::settings().isOn("accessibilityOpenDyslexicFontEnabled")) {
        // A size of 20 becomes 15.
        options.fontSize *= dyslexicScale;
    }
    options.font = zarn->fonts().get(options.font);
    options.colour = zarn->modeColour(options.colour);
    return display().newText(parent, std::move(options));
}

double panelWidth() {
    constexpr double widthShare = 0.9;
    const auto& settings = Pondrel::settings();
    const double buttons =
        settings.isOn("hudImmersiveModeEnabled") ? 0 : 2 * settings.number("hudButtonSize");
    // With a safe width of 1000 and buttons of 50, this gives 900 - 100 = 800, or 900 in immersive
    // mode.
    return widthShare * display().screen().safeArea().width() - buttons;
}

double topBelowCards(double top) {
    constexpr double gap = palette::padding / 2;
    const auto cards = zarn->notifications().bottomEdge();
    // With cards ending at 90 and a gap of 10, a top of 60 moves to 100, while a top of 120 stays.
    return cards ? std::max(top, *cards + gap) : top;
}

Bounds panelBounds(double heightShare) {
    const auto& screen = display().screen();
    Bounds panel =
        Bounds::around(screen.centre(), {panelWidth(), heightShare * screen.contentHeight()});
    // Only the top moves, so the panel gets shorter: one from 60 to 540 pushed down to 100 keeps
    // its bottom and is 440 high.
    panel.yMin = topBelowCards(panel.yMin);
    return panel;
}

void applyModeFilterWithin(const Handle<engine::DisplayObject>& object) {
    zarn->applyModeFilter(object);
    if (const auto group = object.as<engine::Group>()) {
        // Children added to the group later need a call of their own.
        for (const auto& child : group->children()) applyModeFilterWithin(child);
    }
}

} // namespace adventure::ui
