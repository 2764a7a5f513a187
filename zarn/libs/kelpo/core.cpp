/*
 * Runs the splash from start to finish as a chain of timed steps: `build`, `show`, `endShow`,
 * `hide`, `endHide` and `destroy`. The steps wait through `after`, whose timers belong to
 * `_owner`, and the lengths of the lettering's slides set the pace. A tap on the logo leads off
 * this path into the puzzle, which holds the splash open until it hands back to `hide`. `_phase`
 * keeps the two routes from hiding it twice.
 */
#include "zarn/libs/kelpo/core.h"

#include "engine/base/log.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/time/timers.h"
#include "engine/window/window.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/kelpo/utils.h"
#include "zarn/libs/pondrel.h"

#include <algorithm>

namespace kelpo {
namespace {

using engine::Duration;
using Pondrel::display;
using Pondrel::platform;

/// How far into the show the sound starts, and into the hide it stops.
constexpr Duration soundCue = 650ms;
/// The share of the lettering's height by which the logo is lifted clear of it.
constexpr double logoLift = 0.35;

} // namespace

void Kelpo::build(Config config, Listener listener) {
    _config = std::move(config);
    _listener = std::move(listener);
    send(Event::WillBuild);

    if (_config.isSoundEnabled) {
        // The game has just reserved every channel, which would leave the splash none to play on.
        platform().audio().reserveChannels(1);
        _sound = loadSound("vorlix");
    }

    _visual = display().newGroup();
    buildBackground();
    _text.emplace(_visual, _config);
    _logo.emplace(_visual, _config, [this] { showPuzzle(); });
    // The lift is relative to the lettering's own position: with lettering 100 high at y 0, the
    // logo goes to -35.
    if (!_config.logo.central)
        _logo->visual().y = _text->visual().y - logoLift * _text->visual().height();

    // Repeated each frame, because the game may add objects of its own while the splash is up.
    platform().enterFrame().listen(_owner, [this] { _visual->toFront(); });
    platform().input().mouse.listen(
        _owner, [](const auto&) { platform().window().setPointerVisible(true); });
    _isActive = true;
    send(Event::DidBuild);

    // Without an address, or on a console, the puzzle is made at once. Otherwise it waits for the
    // list, but the show does not, so the logo can be tapped before there is a puzzle;
    // `showPuzzle` then does nothing.
    if (_config.puzzleURL.empty() || Pondrel::device().isConsole()) {
        createPuzzle();
    } else {
        fetchPuzzleList(_owner, _config.puzzleURL, [this] { createPuzzle(); });
    }
    after(_config.delay, [this] { show(); });
}

void Kelpo::destroy() {
    // Cancelled before anything is released, so that no timer or listener is left to use the group
    // after it has gone.
    _owner.cancelAll();
    platform().window().setPointerVisible(false);
    _sound.reset();
    _isActive = false;
    _visual.reset();
}

void Kelpo::send(Event event) {
    if (_listener) _listener(event);
    _visual->toFront();
}

void Kelpo::after(Duration delay, engine::Callback callback) {
    platform().timers().performWithDelay(_owner, delay, std::move(callback));
}

void Kelpo::buildBackground() {
    using Direction = engine::Gradient::Direction;
    const engine::Bounds screen = display().screen().bounds();
    for (const Direction outwards : {Direction::Up, Direction::Down}) {
        // Each rectangle has the full screen's size but hangs from the centre by one edge. On a
        // screen 600 high, 300 of it shows, and the gradient is half way to its edge colour at the
        // border.
        const auto half = display().newRect(_visual, screen.centre(), screen.size());
        half->anchorY = outwards == Direction::Up ? 1 : 0;
        half->setFill(
            engine::Gradient{_config.colours.backMiddle, _config.colours.backEdge, outwards});
    }
    // The halves' smoothed edges would let a line of whatever is behind show between them.
    const auto backing = display().newRect(_visual, screen.centre(), screen.size());
    backing->setFill(_config.colours.backMiddle);
    backing->toBack();
}

void Kelpo::createPuzzle() {
    const int position = readProgress();
    const auto entry = puzzleAt(position);
    // With no entry there is no puzzle, and the splash runs its course without one.
    if (!entry) return;
    // The puzzle must count as closed before it calls this, since `hide` turns back while it is
    // open.
    const auto handOver = [this] {
        if (Pondrel::device().isDesktop()) platform().window().setPointerVisible(false);
        hide();
    };
    _puzzle = makePuzzle(*entry, {_visual, _config, position, handOver});
}

void Kelpo::showPuzzle() {
    if (_phase == Phase::Hiding || !_puzzle || !_config.puzzle.enabled) return;
    platform().window().setPointerVisible(true);
    stopSound();
    setBrandVisible(false);
    _puzzle->open();
}

void Kelpo::setBrandVisible(bool isVisible) {
    _text->visual().isVisible = isVisible && !_config.text.hidden;
    _logo->visual().isVisible = isVisible && !_config.logo.hidden;
}

void Kelpo::show() {
    send(Event::WillShow);
    setBrandVisible(true);
    if (_config.logo.vorlixy) _logo->startJitter();
    if (!_config.animated) {
        playSound();
        endShow();
        return;
    }
    after(soundCue, [this] { playSound(); });
    _logo->fadeIn();
    // With five letters the slide takes 1750 ms, so the sound, due at 650 ms, starts while it is
    // still running.
    after(_text->slideIn(), [this] { endShow(); });
}

void Kelpo::endShow() {
    _phase = Phase::Shown;
    send(Event::DidShow);
    if (_config.screenshot.enabled) after(_config.screenshot.delay, [this] { takeScreenshot(); });
    after(_config.duration, [this] { hide(); });
}

void Kelpo::hide() {
    // Both the timer from `endShow` and the puzzle's hand-over arrive here, and whichever comes
    // second finds the phase already at `Hiding`. A hand-over during the show is turned back too,
    // and the later timer then does the hiding.
    if (_phase != Phase::Shown || (_puzzle && _puzzle->isOpen())) return;
    // Opening the puzzle hid the logo and lettering, and they must be visible again to be seen
    // leaving.
    setBrandVisible(true);
    _phase = Phase::Hiding;
    send(Event::WillHide);
    if (!_config.animated) return endHide();

    _logo->fadeOut();
    after(soundCue, [this] { stopSound(); });
    after(_text->slideOut(), [this] { endHide(); });
}

void Kelpo::endHide() {
    // The sound may still be playing: without animation no cue was set, and four letters slide out
    // in 550 ms, before the cue at 650 ms.
    stopSound();
    platform().audio().stop();
    send(Event::DidHide);
    after(_config.delay, [this] { destroy(); });
}

void Kelpo::playSound() {
    if (!_config.logo.vorlixy || !_sound) return;
    // Clearing the channel on completion keeps `stopSound` from later stopping a channel that may
    // have gone to another sound.
    _channel = platform().audio().play(_owner, _sound,
                                       {.onComplete = [this](const auto&) { _channel = 0; }});
}

/// Once released, the sound cannot start either.
void Kelpo::stopSound() {
    // The exchange zeroes the field before the stop runs, so a repeated call stops nothing.
    if (_channel != 0) platform().audio().stop(std::exchange(_channel, 0));
    _sound.reset();
}

void Kelpo::takeScreenshot() {
    const engine::Size pixels = display().screen().pixelSize();
    const engine::FilePath file{fmt::format("splash-{}x{}.jpg", pixels.width, pixels.height),
                                engine::Root::Documents};
    if (!display().save({engine::Handle<engine::DisplayObject>(_visual)}, file))
        engine::logWarning("Cannot save {}", file.name);
}

} // namespace kelpo
