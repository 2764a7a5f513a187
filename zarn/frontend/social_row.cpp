/*
 * Makes a row of link buttons and opens the address of the one released. The constructor works in
 * two passes, first making the buttons and adding up their widths, then placing them, because a
 * row set against the right edge needs the total before its first button can be placed.
 */
#include "zarn/frontend/social_row.h"

#include "engine/base/lookup.h"
#include "engine/display/display.h"
#include "engine/system/system.h"
#include "engine/time/timers.h"
#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/frontend/elements/button.h"
#include "zarn/libs/device/device.h"

namespace adventure::menu {
namespace {

using Pondrel::device;

struct Site {
    // Serves as the key into the config's socialLinks and as the button's id.
    const char* id;
    const char* label;
};

constexpr Site sites[] = {{"facebook", "|Facebook|"}, {"twitter", "|Twitter|"},
                          {"bluesky", "|Bluesky|"},   {"discord", "|Discord|"},
                          {"web", "|Website|"},       {"newsletter", "|Newsletter|"},
                          {"patreon", "|Patreon|"}};

constexpr double edgeMargin = 12;

/// Some stores do not allow a game to ask for money elsewhere.
bool isAllowed(std::string_view id) {
    if (device().isConsole()) return false;
    return id != "patreon" || !(device().isSteam() || device().isOSX());
}

} // namespace

SocialRow::SocialRow(Screen& screen) {
    std::vector<Button*> buttons;
    double width = 0;
    for (const auto& [id, label] : sites) {
        const auto address = engine::lookUp(config().socialLinks, id);
        if (!address || !isAllowed(id)) continue;
        // The listener keeps `this`, so the row must not move or be destroyed while its buttons
        // can still be used.
        buttons.push_back(&screen.newElement<Button>(
            {.id = id,
             .text = label,
             .type = typeOf("social").accessible(),
             .listener = onRelease([this, address] { follow(*address); })}));
        width += buttons.back()->size().width;
    }

    const Bounds safe = display().screen().safeArea();
    const Point offset = engine::lookUp(config().fonts, "social").value_or(FontRole{}).offset;
    // At the top, a safe edge at 480 and a width of 200 start the row at 268, before the font's
    // offset.
    Point next = config().placeSocialButtonsAtBottom
                     ? Point{safe.xMin + edgeMargin, safe.yMax - edgeMargin - offset.y}
                     : Point{safe.xMax - edgeMargin - width, safe.yMin + edgeMargin} + offset;
    for (Button* button : buttons) {
        // alignLeft() places the text, so the margin is added to bring the button's own edge to
        // `next`.
        button->alignLeft(next + Point{Button::margin, 0});
        next.x += button->size().width;
    }
}

void SocialRow::follow(const std::string& address) {
    // Further presses are ignored until the timer has opened the link.
    if (std::exchange(_isOpeningLink, true)) return;
    zarn->audio().mute();
    // The address is copied, as the caller's string may be gone when the timer runs.
    platform().timers().performWithDelay(_owner, 1ms, [this, address] {
        platform().system().openUrl(address);
        _isOpeningLink = false;
    });
}

} // namespace adventure::menu
