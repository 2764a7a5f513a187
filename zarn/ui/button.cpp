/*
 * Draws a box with a label or an icon, and turns the pointer input that its owner passes on into
 * highlighting and callbacks. A press takes focus, which keeps input coming to an enabled button
 * even outside its bounds until the release. Buttons of a set enter themselves on construction and
 * leave on destruction, so that highlighting one can unhighlight the others.
 */
#include "zarn/ui/button.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/ui/panel.h"

namespace adventure::ui {
namespace {

// Shares of the button's size: at 100 by 40, the corner radius is 0.15 * 40 = 6 and the icon
// measures 75 by 30.
constexpr double iconShare = 0.75;
constexpr double cornerShare = 0.15;

} // namespace

Button::Button(ButtonParams params)
    : _params(std::move(params)), _visual(display().newGroup(_params.parent)) {
    const Size size{_params.width, _params.height};
    _box = display().newRoundedRect(_visual, {}, size,
                                    cornerShare * std::min(size.width, size.height));
    _box->strokeWidth = palette::rimWidth;
    _box->strokeColour = palette::rim;
    if (!_params.text.empty()) {
        _label = display().newText(_visual, {.text = _params.text,
                                             .font = zarn->fonts().get(_params.font),
                                             .fontSize = _params.fontSize,
                                             .width = size.width,
                                             .align = engine::Align::Centre});
    }
    if (!_params.icon.empty()) {
        _icon = display().newImageRect(_visual, "zarn/assets/" + _params.icon,
                                       {iconShare * size.width, iconShare * size.height});
    }
    paint();
    // The filter reaches only children that exist by now, so this follows the making of all the
    // parts.
    applyModeFilterWithin(_visual);
    zarn->events().listen(_owner, [this](const ZarnEvent& event) {
        if (event.kind == ZarnEvent::Kind::RefreshModeFilter) applyModeFilterWithin(_visual);
    });

    _visual->setPosition({_params.x, _params.y});
    _visual->alpha = _params.alpha;
    _visual->isVisible = _params.isVisible;
    // The set holds a bare pointer to this button, which the destructor has to take out again.
    if (_params.group) _params.group->push_back(this);
}

Button::~Button() {
    if (_params.group) std::erase(*_params.group, this);
}

bool Button::contains(Point point) const {
    return _visual && _visual->contentBounds().contains(point);
}

bool Button::input(const PointerInput& input) {
    if (_isDisabled || !(_isFocus || contains(input.position))) {
        // A highlight left by a pointer that has moved away is cleared here, so the owner must
        // offer input that lies elsewhere too.
        unhighlight();
        return false;
    }
    if (Pondrel::settings().isOn("cursorHighlightOnInterest")) Pondrel::cursor().highlight();

    // A callback comes last, as it may destroy the button.
    if (input.isPress()) {
        highlight();
        _isFocus = true;
        press();
    } else if (input.isHeld()) {
        // A held pointer that slides on from elsewhere highlights the button without giving it
        // focus or calling onPress.
        highlight();
    } else if (input.isRelease()) {
        unhighlight();
        _isFocus = false;
        release();
    }
    return true;
}

void Button::press() {
    // Both the function and the id are copied, so they stay valid while the callback runs even if
    // it destroys the button.
    if (const auto onPress = _params.onPress) onPress(std::string(_params.id));
}

void Button::release() {
    if (const auto onRelease = _params.onRelease) onRelease(std::string(_params.id));
}

void Button::highlight() {
    if (_params.group) {
        // The set includes this button, so its own mark has to be set after the loop.
        for (Button* button : *_params.group) button->unhighlight();
    }
    _isHighlighted = true;
    paint();
}

void Button::unhighlight() {
    _isHighlighted = false;
    paint();
}

void Button::disable() {
    _isDisabled = true;
    unhighlight();
}

void Button::paint() {
    _box->setFillColour(_isHighlighted ? palette::brass : palette::ink);
    _label->setFillColour(_isHighlighted ? palette::ink : palette::cream);
    _icon->setFillColour(_isHighlighted ? palette::ink : engine::white);
}

} // namespace adventure::ui
