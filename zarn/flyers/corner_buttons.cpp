/*
 * Places four buttons around a flyer's content and turns pointer input on them into rotation,
 * scaling or a callback. A press on a button makes grab record the starting angle and size; from
 * then on all input goes to that button, and drag works from those records until a release or
 * letGo ends the hold. Because drag measures from the start of the hold and not from the last
 * step, errors do not build up.
 */
#include "zarn/flyers/corner_buttons.h"

#include "zarn/flyers/flyer.h"
#include "zarn/libs/maths/maths.h"

#include <fmt/core.h>

namespace adventure {
namespace {

namespace Maths = Pondrel::Maths;

constexpr double sideShare = 0.1;

struct Corner {
    FlyerButton which;
    const char* name;
    // Signs that point from the content's centre to the button's corner.
    Point direction;
};
constexpr Corner corners[] = {{FlyerButton::Close, "close", {1, -1}},
                              {FlyerButton::Rotate, "rotate", {1, 1}},
                              {FlyerButton::Scale, "scale", {-1, 1}},
                              {FlyerButton::Delete, "delete", {-1, -1}}};

} // namespace

CornerButtons::CornerButtons(const Handle<engine::Group>& flyer,
                             const Handle<engine::DisplayObject>& content,
                             const std::string& flyerName,
                             std::function<void(FlyerButton)> onRelease)
    : _flyer(flyer), _content(content), _contentSize(content->contentBounds().size()),
      _onRelease(std::move(onRelease)) {
    const double side = sideShare * _contentSize.width;
    for (const Corner& corner : corners) {
        const std::string name = corner.name;
        // The enum value is the index, so the values of FlyerButton must stay within 0 to 3.
        const auto& made = _buttons[static_cast<std::size_t>(corner.which)].emplace(
            ui::ButtonParams{.id = name,
                             .width = side,
                             .height = side,
                             .icon = "images/photoAlbum/button-" + name + "-default.png",
                             .parent = flyer});
        Flyer::registerPointOfInterest(made.getVisual(), fmt::format("{}-{}", name, flyerName));
    }
}

void CornerButtons::arrange() {
    const double side = sideShare * _contentSize.width;
    // Puts each button's centre half a side beyond the corner. Content of 200 by 100 has a side of
    // 20 and a reach of (110, 60), so Close sits at (110, -60) from the content's position.
    const Point reach{(_contentSize.width + side) / 2, (_contentSize.height + side) / 2};
    for (const Corner& corner : corners) {
        const auto& visual = button(corner.which).getVisual();
        visual->setPosition(_content->position() + Maths::vectorMultiply(reach, corner.direction));
        visual->toFront();
    }
}

void CornerButtons::remove(FlyerButton which) {
    button(which).disable();
    // The button stays in its array slot, since arrange and input still go through all four.
    button(which).getVisual()->isVisible = false;
}

bool CornerButtons::input(const PointerInput& input) {
    if (!_held) {
        for (const Corner& corner : corners) {
            if (!button(corner.which).input(input)) continue;
            if (input.isPress()) grab(corner.which, input.position);
            return true;
        }
        return false;
    }

    // Copied because _held is cleared before the callback, so that focus() is already empty while
    // it runs.
    const FlyerButton held = *_held;
    drag(input.position);
    button(held).input(input);
    if (input.isRelease()) {
        _held.reset();
        if (held != FlyerButton::Scale) _onRelease(held);
    }
    return true;
}

void CornerButtons::letGo() {
    // A made-up release brings the button out of its pressed state; _onRelease is not called.
    if (_held) button(*_held).input({.phase = ButtonState::JustReleased});
    _held.reset();
}

void CornerButtons::grab(FlyerButton which, Point pointer) {
    _held = which;
    // Keeps the gap between pointer and flyer: a pointer at 50 degrees on a flyer turned by 20
    // gives 30, and moving the pointer to 80 then turns the flyer to 50.
    _rotateOrigin = Maths::angleBetweenVectors(pointer, _flyer->position()) - _flyer->rotation;

    // The scale is measured against the opposite corner, wherever the flyer has been turned to.
    const Point scale{_flyer->xScale, _flyer->yScale};
    const Point diagonal{_contentSize.width * scale.x, -_contentSize.height * scale.y};
    _scaleOrigin = {pointer + Maths::rotatePoint(diagonal, Maths::degToRad(_flyer->rotation)),
                    scale, Maths::vectorMagnitude(diagonal)};
}

void CornerButtons::drag(Point pointer) {
    if (_held == FlyerButton::Rotate) {
        _flyer->rotation = Maths::angleBetweenVectors(pointer, _flyer->position()) - _rotateOrigin;
    } else if (_held == FlyerButton::Scale) {
        const double distance = Maths::distanceBetweenVectors(pointer, _scaleOrigin.anchor);
        // A zero distance would shrink the flyer to nothing, and a zero origin would divide by
        // zero.
        if (distance == 0 || _scaleOrigin.distance == 0) return;
        // Both axes take the same factor, which keeps the proportions. If the diagonal was 500
        // long at the grab, a pointer 250 from the anchor halves the scale.
        const Point scale = _scaleOrigin.scale * (distance / _scaleOrigin.distance);
        _flyer->xScale = scale.x;
        _flyer->yScale = scale.y;
    }
}

} // namespace adventure
