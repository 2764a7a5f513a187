/*
 * Lays covers and pictures over a stage, or filters it, and keeps the picture of each effect in a
 * field of its own until it is replaced or cleared. Flashes and fades are coloured rectangles
 * animated by named transitions of the stage. The magnifier, and the filter on a visual without a
 * fill, show still pictures, so changes beneath them do not appear. Captures come straight from
 * the display or, on some devices, by way of a saved image file.
 */
#include "zarn/stage/stage_effects.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/random/random.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/stage/stage.h"

#include <cmath>

namespace adventure {
namespace {

// Where a dissolve ends and a fade-out begins, instead of at 0.
constexpr double faintAlpha = 0.01;
constexpr double zoomMaskScale = 1.25;
constexpr double consoleZoomMaskScale = 1.15;
// The blur at strength 1. The setting multiplies both values, so a strength of 0.5 gives 10 and
// 70.
constexpr double blurSize = 20;
constexpr double blurSigma = 140;

bool canCapture() {
    return !Pondrel::device().willGPUHaveIssuesWithCaptures();
}

/// What shows in a part of the screen, without the cursor and the HUD.
Handle<engine::Shape> captureScene(Bounds area) {
    // The picture is taken of the screen itself, so whatever must not be in it has to be hidden
    // beforehand.
    Pondrel::cursor().hide();
    zarn->hud().hide();
    const auto picture = display().capture({area});
    if (!Pondrel::settings().isOn("debugTrailerModeEnabled") && !zarn->shouldCursorBeHidden()) {
        Pondrel::cursor().show();
    }
    zarn->hud().show();
    return picture;
}

} // namespace

Handle<engine::Shape> StageEffects::newCover(Rgba colour) {
    const engine::Screen& screen = display().screen();
    // Twice the screen each way leaves half a screen to spare on every side: for a width of 1000
    // the cover is 2000 wide and, on an unscaled stage, reaches 500 past each edge.
    const auto cover = display().newRect(_stage.getVisual(), screen.centre(),
                                         {2 * screen.contentWidth(), 2 * screen.contentHeight()});
    cover->setFillColour(colour);
    return cover;
}

// The name is given up first, so that the callback can start another effect under it.
Callback StageEffects::ending(const std::string& name, Callback onComplete) {
    return [this, name, onComplete = std::move(onComplete)] {
        _stage.cancelTransition(name);
        if (onComplete) onComplete();
    };
}

void StageEffects::dissolve(Owned<engine::Shape>& cover, const std::string& name, Duration time,
                            Callback onComplete) {
    // The cover is held by reference and used when the transition ends, so it must be a field of
    // this object, never a local. It is removed before the callback runs, because the callback may
    // start a new effect that fills the same field, and a later reset would delete that one.
    const auto removeCover = [&cover, end = ending(name, std::move(onComplete))] {
        cover.reset();
        end();
    };
    _stage.newTransition(cover, {.time = time, .alpha = faintAlpha, .onComplete = removeCover},
                         Stage::TransitionKind::To, name);
}

void StageEffects::flash(Callback onComplete, Duration time, Rgba colour) {
    if (!_stage.getVisual()) return;
    // A snapshot's own colour mode covers the flash.
    const bool isFiltered = static_cast<bool>(_stage.getVisual().as<engine::Snapshot>());
    _flasher = newCover(isFiltered ? colour : zarn->modeColour(colour));
    dissolve(_flasher, "flash", time, std::move(onComplete));
}

void StageEffects::fadeOut(Duration time, Callback onComplete, Rgba colour) {
    // The cover stays in `_fader` after the fade has ended, and that is what marks the stage as
    // covered. A second call returns here without running its `onComplete`.
    if (_fader || !_stage.getVisual()) return;
    _fader = newCover(colour);
    _stage.newTransition(
        _fader,
        {.time = time, .alpha = faintAlpha, .onComplete = ending("fade", std::move(onComplete))},
        Stage::TransitionKind::From, "fade");
}

void StageEffects::fadeIn(Duration time, Callback onComplete) {
    // With no cover there is nothing to dissolve, and `onComplete` is not called.
    if (_fader) dissolve(_fader, "fade", time, std::move(onComplete));
}

void StageEffects::zoomArea(Point point, double scale, double radius) {
    // Whole coordinates keep small pointer movements from causing a new capture: (10.2, 7.9) and
    // (10.8, 7.1) both become (10, 7).
    point = {std::floor(point.x), std::floor(point.y)};
    if (_zoomPosition == point || !_stage.getVisual()) return;
    // The old magnifier must go before the capture, or it would appear in the new picture. This
    // also empties `_zoomPosition`, so the new point is stored afterwards.
    clearZoom();
    _zoomPosition = point;
    // A radius of 50 takes an area of 100 by 100, which a scale of 3 shows at 300 by 300.
    _zoomCapture = captureScene(Bounds::around(point, {2 * radius, 2 * radius}));
    _zoomCapture->setScale(scale);
    _zoomCapture->setPosition(point);
    zarn->applyMask(_zoomCapture, "game/images/zoomMask.png");
    if (auto& mask = _zoomCapture->mask) {
        mask->xScale = Pondrel::device().isConsole() ? consoleZoomMaskScale : zoomMaskScale;
        mask->yScale = mask->xScale;
    }
}

void StageEffects::clearZoom() {
    _zoomPosition.reset();
    _zoomCapture.reset();
}

// The earlier filtered picture is dropped before anything else, which also keeps it out of the
// capture made for a new filter.
void StageEffects::setFilter(const std::optional<engine::Effect>& filter) {
    // Taking a filter off must work even if shaders have been switched off since it went on.
    _filterCapture.reset();
    const auto& visual = _stage.getVisual();
    if (!filter) {
        _isBlurred = false;
        visual->effect.reset();
        _stage.applyStageShader();
    } else if (!visual || !canCapture() || !Pondrel::settings().isOn("graphicsShadersEnabled")) {
        return;
    } else if (visual->hasFill()) {
        visual->effect = filter;
    } else {
        // One still picture is filtered rather than every frame. It is in the colour mode already.
        _filterCapture = capture();
        // The capture is placed in screen coordinates, but a child of the visual is placed in the
        // visual's own. Without the conversion it would be displaced on a stage that is moved or
        // scaled.
        _filterCapture->setPosition(visual->contentToLocal(_filterCapture->position()));
        _filterCapture->effect = filter;
        visual->insert(_filterCapture);
    }
    _stage.refresh();
}

void StageEffects::blur() {
    if (!canCapture()) return;
    _isBlurred = true;
    const double strength = Pondrel::settings().number("stageOutOfFocusBlurStrength", 1);
    setFilter(engine::Effect{"blurGaussian",
                             {{"blurSize", blurSize * strength}, {"sigma", blurSigma * strength}}});
}

void StageEffects::unblur() {
    // A filter that was set directly, with no blur before it, is left alone.
    if (_isBlurred) setFilter();
}

Handle<engine::Shape> StageEffects::capture(const CaptureOptions& options) {
    if (!_stage.getVisual()) return {};
    if (!canCapture() || Pondrel::device().isConsole()) return captureThroughFile(options);
    return display().capture({_stage.getVisual()});
}

Handle<engine::Shape> StageEffects::captureThroughFile(const CaptureOptions& options) {
    // A given `fileName` wins over the prefix. A prefix of "a" gives "a-stage.jpg", and with
    // neither a random number keeps file names apart.
    const std::string prefix =
        options.prefix ? *options.prefix : std::to_string(Pondrel::random().inRange());
    const engine::FilePath file(options.fileName.value_or(prefix + "-stage.jpg"), options.baseDir);

    const auto& visual = _stage.getVisual();
    // The scale is changed only for the saving and restored before the result is looked at, so a
    // failed save leaves the stage as it was.
    const Point scale{visual->xScale, visual->yScale};
    visual->xScale *= options.scale;
    visual->yScale *= options.scale;
    const bool isSaved = display().save({visual}, file);
    visual->xScale = scale.x;
    visual->yScale = scale.y;

    if (!isSaved) return {};
    // The picture is sized to the screen whatever `options.scale` was, so that option alters the
    // detail saved and not the size shown.
    const auto picture = display().newImageRect({}, file, display().screen().contentSize());
    picture->setPosition(display().screen().centre());
    return picture;
}

void StageEffects::raiseCovers() {
    // The last one raised ends up on top: the magnifier over the flash, and the flash over the
    // fade.
    _fader->toFront();
    _flasher->toFront();
    _zoomCapture->toFront();
}

void StageEffects::clear() {
    clearZoom();
    _fader.reset();
    _flasher.reset();
    _filterCapture.reset();
}

} // namespace adventure
