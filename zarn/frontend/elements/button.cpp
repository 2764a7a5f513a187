/*
 * Lays out a text with a back behind it and turns pointer records into Pressed and Released
 * reports. The flag _isPressed pairs the two: press sets it, release reports only if it was set,
 * and cancelPress clears it without a report.
 */
#include "zarn/frontend/elements/button.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/language/language.h"

namespace adventure::menu {
namespace {

/// Fonts differ widely in their line heights, so a button's height goes by the size of its type.
constexpr double heightInEms = 1.4;
constexpr double leastHeight = 14;
constexpr double boxedHeight = 20;

} // namespace

Button::Button(Screen& screen, Params params)
    : Element(screen, params.id, std::move(params.listener)) {
    _label = newText(group(),
                     {.text = params.text, .type = params.type, .align = engine::Align::Centre});
    // At a type size of 10 the height is 14 without a box and 20 with one; at 20 it is 28 either
    // way.
    const Size size{
        params.width.value_or(_label->width() + 2 * margin),
        std::max(params.type.size * heightInEms, params.isBoxed ? boxedHeight : leastHeight)};
    _back = display().newRoundedRect(group(), {}, size, palette::cornerRadius);
    _back->setFillColour(palette::deep);
    _back->strokeWidth = palette::rimWidth;
    _back->isVisible = params.isBoxed;
    // The back is made after the label, whose width it needs, so it has to be moved behind it.
    _back->toBack();
    group()->setPosition(params.position);
    addPointOfInterest(group(), "button-" + getID());
    paint();
}

void Button::setText(std::string_view text) {
    // The left edge is worked out from the old width, so this has to come before the text changes.
    const Point left = group()->position() - Point{_label->width() / 2, 0};
    _label->setText(zarn->language().translate(text));
    _back->setSize({_label->width() + 2 * margin, _back->height()});
    alignLeft(left);
}

void Button::alignLeft(Point point) {
    group()->setPosition(point + Point{_label->width() / 2, 0});
}

bool Button::input(const PointerInput& input) {
    if (!highlightIfHit(input)) return false;
    // A release that comes without its press still counts as a whole click.
    if (input.isPress() || (input.isRelease() && !_isPressed)) press();
    if (input.isRelease()) release();
    return true;
}

void Button::press() {
    _isPressed = true;
    report(Phase::Pressed);
}

void Button::release() {
    if (std::exchange(_isPressed, false)) report(Phase::Released);
}

void Button::paint() {
    _label->setFillColour(inkOf(isHighlighted()));
    _back->strokeColour = isHighlighted() ? inkOf(true) : palette::steel;
}

} // namespace adventure::menu
