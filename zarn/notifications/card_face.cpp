/*
 * Draws the card from the inside out: the text is laid out at a width taken from the screen, its
 * height decides the panel's, and the panel's corner places the close mark. Colours and font are
 * fixed at the moment of drawing, so a change of mode needs the card emptied and drawn again.
 */
#include "zarn/notifications/card_face.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/ui/panel.h"

namespace adventure {
namespace {

/// Of the screen.
constexpr Size cardShare{0.65, 0.1};
/// Of the card's height.
constexpr double fontShare = 0.35;
constexpr double closeMarkShare = 0.2;
constexpr double textMargin = 4;

// The centre sits half a radius in from the corner, so the disc overhangs the card's top and right
// edges.
void drawCloseMark(const Handle<engine::Group>& card, Point corner, double radius) {
    const Point centre = corner + Point{-radius, radius} * 0.5;
    const auto disc = display().newCircle(card, centre, radius);
    disc->setFillColour(zarn->modeColour(palette::ink));
    disc->strokeColour = zarn->modeColour(palette::rim);
    disc->strokeWidth = palette::rimWidth;

    const double arm = 0.4 * radius;
    for (const Point reach : {Point{arm, arm}, Point{arm, -arm}}) {
        display().newLine(card, {centre - reach, centre + reach})->strokeColour =
            zarn->modeColour(palette::cream);
    }
}

} // namespace

void drawCardFace(const Handle<engine::Group>& card, const std::string& text,
                  const std::string& fontKey) {
    // On a 480 by 320 screen the least card is 312 by 32, with text of size 11.2 wrapped at 296.
    const Size screen = display().screen().contentSize();
    const Size least{cardShare.width * screen.width, cardShare.height * screen.height};
    const auto label = ui::newLabel(card, {.text = text,
                                           .font = fontKey,
                                           .fontSize = fontShare * least.height,
                                           .width = least.width - least.height / 2,
                                           .align = engine::Align::Centre,
                                           .colour = palette::cream});
    // Only the height grows with the text: a label 30 high makes that card 38 high.
    const Size size{least.width, std::max(least.height, label->height() + 2 * textMargin)};
    ui::newTintedPanel(card, {}, size)->toBack();
    drawCloseMark(card, {size.width / 2, -size.height / 2}, closeMarkShare * least.height);
}

} // namespace adventure
