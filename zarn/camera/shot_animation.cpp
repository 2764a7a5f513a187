/*
 * Plays the flash and the flight of the photo copy as timed transitions. flash() has to come
 * before fly(), which uses toFront() to put the flash above the copy. The flight has two legs, a
 * shrink in the middle of the screen and then a move to the camera button, and the first starts
 * the second when it completes. The copy exists only for the flight, which is how isFlying() knows
 * of it.
 */
#include "zarn/camera/shot_animation.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/transition/transition.h"

namespace adventure {
namespace {

using Pondrel::settings;

constexpr const char* transitionName = "photoTransition";
/// In multiples of the configured time.
constexpr double shrinkDelay = 1 / 1.6;
constexpr double flightDelay = 1.2;
constexpr double flightTime = 2;
constexpr double landedScale = 0.01;

Point cameraButtonPosition() {
    if (const auto button = zarn->hud().getButton("camera"))
        return button->contentBounds().centre();
    return {display().screen().contentWidth(), display().screen().contentHeight()};
}

} // namespace

ShotAnimation::ShotAnimation(const Json& config) {
    engine::json::read(config, "time", _time);
    engine::json::read(config, "scale", _scale);
    engine::json::read(config, "borderSize", _borderSize);
}

void ShotAnimation::flash() {
    const engine::Screen& screen = display().screen();
    _flash = display().newRect({}, screen.centre(), screen.contentSize());
    if (!settings().isOn("graphicsUseSnapshots"))
        _flash->setFillColour(zarn->modeColour(engine::white));
    platform().transitions().to(
        _owner, _flash,
        {.time = _time, .delay = _time, .alpha = 0, .onComplete = [this] { _flash.reset(); }});
}

void ShotAnimation::fly(Owned<engine::Shape> picture, Callback onLanded) {
    // The border size is the total for both sides: with 20, a 400 by 300 picture gets a 420 by 320
    // frame, 10 showing on each side.
    const Size framed{picture->width() + _borderSize, picture->height() + _borderSize};
    const bool isSnapshot = settings().isOn("graphicsUseSnapshots");
    _copy = isSnapshot ? display().newSnapshot({}, framed) : display().newGroup();
    _copy->setPosition(display().screen().centre());
    display().newRect(_copy, {}, framed)->alpha =
        settings().isOn("cameraPhotoBordersEnabled") ? 1 : 0;
    picture->setPosition({});
    _copy->insert(picture.release());
    toFront();

    // With the default 250 ms the shrink waits 156.25 ms and takes 250 ms; the second leg then
    // waits 300 ms and takes 500 ms.
    Pondrel::transition().to(
        _owner, _copy,
        {.time = _time,
         .delay = _time * shrinkDelay,
         .xScale = _scale,
         .yScale = _scale,
         .onComplete = [this, onLanded = std::move(onLanded)] { flyToButton(onLanded); }},
        transitionName);
}

void ShotAnimation::flyToButton(Callback onLanded) {
    const auto land = [this, onLanded = std::move(onLanded)] {
        // The copy goes first, so isFlying() is already false when the callback runs.
        _copy.reset();
        onLanded();
    };
    const Point target = cameraButtonPosition();
    Pondrel::transition().to(_owner, _copy,
                             {.time = _time * flightTime,
                              .delay = _time * flightDelay,
                              .x = target.x,
                              .y = target.y,
                              .xScale = landedScale,
                              .yScale = landedScale,
                              .alpha = 0,
                              .onComplete = land},
                             transitionName);
}

void ShotAnimation::removeCopy() {
    // Both legs carry this name, so either is stopped before the copy it moves is destroyed.
    Pondrel::transition().cancel(_owner, transitionName);
    _copy.reset();
}

void ShotAnimation::cancel() {
    removeCopy();
    _flash.reset();
}

void ShotAnimation::toFront() {
    _copy->toFront();
    _flash->toFront();
}

} // namespace adventure
