/*
 * Builds the label first, wraps it if it is too wide, then sizes a rounded band from the label's
 * measured size. The finished group is tinted for the player's colour mode at once, and again
 * whenever a RefreshModeFilter event arrives.
 */
#include "zarn/messages/text_band.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"
#include "zarn/ui/panel.h"

#include <algorithm>

namespace adventure {
namespace {

constexpr double wrapShare = 0.9;
constexpr double widthFactor = 1.1;
constexpr double heightFactor = 1.2;
/// Keeps a single word off the band's rounded ends.
constexpr double leastPadding = 5;
constexpr double bandAlpha = 0.75;

} // namespace

Handle<engine::Group> newTextBand(const Handle<engine::Group>& parent, const std::string& text,
                                  const TextBandStyle& style) {
    const auto group = display().newGroup(parent);
    const auto label = display().newText(group, {.text = text,
                                                 .font = zarn->fonts().get(style.font),
                                                 .fontSize = style.fontSize,
                                                 .align = engine::Align::Centre,
                                                 .colour = palette::cream});
    // Wrapping at 0.9 of the limit leaves room for the band's extra tenth: with maxWidth 200 the
    // text wraps at 180 and the band comes to 198.
    const double wrapWidth = wrapShare * style.maxWidth;
    if (label->width() > wrapWidth) label->setSize({wrapWidth, label->height()});

    // The fixed padding wins for text under 100 wide: 40 gives 50 rather than 44.
    const double snug = std::max(widthFactor * label->width(), label->width() + 2 * leastPadding);
    const Size size{style.width.value_or(snug), heightFactor * label->height()};
    const auto band = display().newRoundedRect(group, {}, size, style.cornerRadius);
    band->setFillColour(palette::ink.withAlpha(bandAlpha));
    band->isVisible = style.isBandShown;
    // The band needs the label's size, so it is made second and has to be moved behind it.
    band->toBack();

    ui::applyModeFilterWithin(group);
    zarn->events().listen(group->owner(), [group](const ZarnEvent& event) {
        if (event.kind == ZarnEvent::Kind::RefreshModeFilter) ui::applyModeFilterWithin(group);
    });
    return group;
}

} // namespace adventure
