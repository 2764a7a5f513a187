/*
 * Builds an upright bar from two rounded rectangles in one group and turns a pointer drag into a
 * value. A press takes focus without moving the thumb; held or hovering input then goes through
 * set() and on to the owner's callback, even outside the track, until other input drops the focus.
 */
#include "zarn/ui/scrollbar.h"

#include "engine/display/display.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/palette.h"

#include <cmath>

namespace adventure::ui {
namespace {

constexpr Size thumbShare{0.8, 0.1};

} // namespace

ScrollBar::ScrollBar(ScrollBarParams params)
    : _params(std::move(params)), _visual(display().newGroup(_params.parent)) {
    const auto newBar = [this](Size size, Rgba colour) {
        const auto bar = display().newRoundedRect(_visual, {}, size, size.width / 2);
        bar->setFillColour(colour);
        return bar;
    };
    _track = newBar({_params.width, _params.height}, palette::steel);
    _thumb = newBar({thumbShare.width * _params.width, thumbShare.height * _params.height},
                    palette::cream);
    _visual->setPosition({_params.x, _params.y});
    _visual->isVisible = _params.isVisible;
}

void ScrollBar::set(double value) {
    _value = value;
    // The factor runs from -0.5 to 0.5. With a track of 100 and a thumb of 10, -0.25 gives 90 *
    // (0.25 - 0.5) = -22.5. Only the thumb is clamped; _value stays as given.
    _thumb->y = (_track->height() - _thumb->height()) * (std::min(std::abs(value), 1.0) - 0.5);
}

bool ScrollBar::input(const PointerInput& input) {
    const Bounds bounds = _track->contentBounds();
    if (_isDisabled || !(_isFocus || bounds.contains(input.position))) return false;

    if (input.isPress()) {
        _isFocus = true;
    } else if (_isFocus && (input.isHeld() || input.isHover())) {
        // Above the top the value would change sign and send the thumb back down.
        set(-std::max(0.0, Pondrel::Maths::normalise(input.position.y, bounds.yMin, bounds.yMax)));
        // The copy keeps the callable alive if the callback destroys this bar, so read no member
        // after the call.
        if (const auto onMove = _params.onMove) onMove(*_value);
    } else {
        _isFocus = false;
    }
    return true;
}

void ScrollBar::disable() {
    _isDisabled = true;
    unhighlight();
}

} // namespace adventure::ui
