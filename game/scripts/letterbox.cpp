/*
 * Draws two black bars and slides them between a place just off the screen and one just inside it.
 * Both directions go through `slide`, and they differ only in the sign of the inset.
 */
#include "game/scripts/letterbox.h"

#include "engine/display/display.h"
#include "zarn/fonts/fonts.h"

namespace game {
namespace {

constexpr double barHeight = 30;
constexpr double labelSize = 9;
constexpr engine::Rgba labelColour{0.7, 0.7, 0.7, 1};
constexpr Duration slideTime = 500ms;

// Twice the content's width, so the bar reaches half a width past the content on either side.
Handle<engine::Shape> newBar(double y) {
    const auto& screen = display().screen();
    const auto bar =
        display().newRect({}, {screen.centre().x, y}, {2 * screen.contentWidth(), barHeight});
    bar->setFillColour(engine::black);
    return bar;
}

// A negative inset lies below the screen: -15 is 15 units past the bottom edge.
double fromBottom(double inset) {
    return display().screen().contentHeight() - inset;
}

} // namespace

Letterbox::Letterbox()
    : _top(newBar(-barHeight / 2)), _bottom(newBar(fromBottom(-barHeight / 2))) {}

void Letterbox::slideIn(Callback then) {
    slide(barHeight / 2, {}, std::move(then));
}

void Letterbox::label(const std::string& text) {
    _label = display().newText({}, {.text = text,
                                    .position = {display().screen().centre().x, _bottom->y},
                                    .font = zarn->fonts().get("caption"),
                                    .fontSize = labelSize,
                                    .align = engine::Align::Centre,
                                    .colour = zarn->modeColour(labelColour)});
}

void Letterbox::slideOut(Duration delay, Callback then) {
    slide(-barHeight / 2, delay, std::move(then));
}

void Letterbox::toFront() {
    _top->toFront();
    _bottom->toFront();
    if (!_label) return;
    _label->y = _bottom->y;
    _label->toFront();
}

// The old slide is cancelled first, and its callback with it, so reversing halfway does not also
// run what was to follow the first slide.
void Letterbox::slide(double inset, Duration delay, Callback then) {
    auto& transitions = platform().transitions();
    _owner.cancelAll();
    transitions.to(_owner, _bottom, {.time = slideTime, .delay = delay, .y = fromBottom(inset)});

    // Both bars take the same time, so `then` hangs on one of them and runs once.
    transitions.to(_owner, _top,
                   {.time = slideTime, .delay = delay, .y = inset, .onComplete = std::move(then)});
}

} // namespace game
