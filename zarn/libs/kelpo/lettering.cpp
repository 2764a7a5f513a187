/*
 * Lays out the title and the row of small letters at their resting places, hidden, and then
 * animates them across the screen. `slideIn` starts from displaced positions and ends at the
 * layout made by the constructor, while `slideOut` leaves everything displaced. The caller has to
 * make the group visible before sliding it in.
 */
#include "zarn/libs/kelpo/lettering.h"

#include "engine/display/display.h"
#include "engine/time/transitions.h"
#include "zarn/libs/pondrel.h"

#include <algorithm>

namespace kelpo {
namespace {

using namespace engine;
using Pondrel::display;

// The subtitle's size relative to the title's: 60 gives letters of 12.
constexpr double letterScale = 0.2;
constexpr Easing slide = Easing::InOutQuad;
constexpr Duration titleTime = 500ms;
constexpr Duration letterTime = 250ms;

/// The slides are measured in the screen's short side in pixels. From 400 pixels up, each starts
/// and ends off the screen, letterbox bars included.
double slideUnit() {
    const Size pixels = display().screen().pixelSize();
    return std::min(pixels.width, pixels.height);
}

/// A font with a folder in its name is one of the library's own; a bare name is an installed one.
std::string locateFont(const std::string& font) {
    // "kelpo/fonts/Oswald-Regular.ttf" becomes "zarn/libs/kelpo/fonts/Oswald-Regular.ttf".
    return font.find('/') == std::string::npos ? font : "zarn/libs/" + font;
}

Handle<Group> newShadowedText(const Handle<Group>& parent, TextOptions options,
                              const Config& config) {
    const auto group = display().newGroup(parent);
    options.font = locateFont(options.font);
    // Made before the text proper, because later objects in a group are drawn over earlier ones.
    const auto shadow = display().newText(group, options);
    shadow->setFillColour(config.colours.secondary);
    shadow->setPosition(config.shadowOffset());
    display().newText(group, options)->setFillColour(config.colours.primary);
    return group;
}

} // namespace

Lettering::Lettering(const Handle<Group>& parent, const Config& config)
    : _visual(display().newGroup(parent)) {
    const auto& screen = display().screen();
    const auto& text = config.text;
    _title = newShadowedText(
        _visual, {.text = text.title, .font = text.primaryFont, .fontSize = text.fontSize}, config);
    _title->setPosition({screen.centre().x, 0.65 * screen.contentHeight() + 10});

    const auto row = display().newGroup(_visual);
    for (const std::string& letter : text.subtitle) {
        const TextOptions options{
            .text = letter, .font = text.secondaryFont, .fontSize = text.fontSize * letterScale};
        const double x = text.subtitleGap * static_cast<double>(_letters.size());
        _letters.emplace_back(newShadowedText(row, options, config))->x = x;
    }
    // The row's origin is the middle of its first letter, not its left edge, so half a letter is
    // added back. With a gap of 20 and five letters 10 wide, the row is 90 wide and its origin
    // lands 40 left of centre, leaving the last letter 40 right of it. The check keeps `front`
    // from being called on an empty list.
    const double firstWidth = _letters.empty() ? 0 : _letters.front()->width();
    row->setPosition(
        {screen.centre().x - row->width() / 2 + firstWidth / 2, _title->y + _title->height() / 2});

    if (text.central) _visual->y = -_visual->height() / 2;
    _visual->isVisible = false;
}

Duration Lettering::slideIn() {
    auto& transitions = Pondrel::platform().transitions();
    transitions.from(
        _visual->owner(), _title,
        {.time = titleTime, .easing = slide, .x = -0.6 * display().screen().contentWidth()});

    // The first letter sets off at 900 ms, when the title has been at rest for 400 ms. Five
    // letters start at 900 to 1500 ms, which gives 1750 ms in all; with none the answer is 1000
    // ms.
    Duration start = 750ms;
    for (const auto& letter : _letters) {
        start += 150ms;
        transitions.from(
            _visual->owner(), letter,
            {.time = letterTime, .delay = start, .easing = slide, .x = 0.7 * slideUnit()});
    }
    return start + letterTime;
}

Duration Lettering::slideOut() {
    auto& transitions = Pondrel::platform().transitions();
    const double unit = slideUnit();
    transitions.to(_visual->owner(), _title, {.time = titleTime, .easing = slide, .x = 1.6 * unit});

    Duration start{};
    // Stands when there are no letters. With five, the last starts at 400 ms and the answer is 650
    // ms.
    Duration end = titleTime;
    for (const auto& letter : _letters) {
        transitions.to(
            _visual->owner(), letter,
            {.time = letterTime, .delay = start, .easing = slide, .x = -0.4 * unit, .alpha = 0.01});
        end = start + letterTime;
        start += 100ms;
    }
    return end;
}

} // namespace kelpo
