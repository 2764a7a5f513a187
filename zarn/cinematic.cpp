/*
 * Frames a scripted scene by sliding two black bars in from the top and bottom edges. start() and
 * stop() both hand a distance to moveBars(), which places the bars at once or slides them and then
 * calls back. Input is swallowed for as long as _isStarted holds, which stop() clears only in that
 * callback.
 */
#include "zarn/cinematic.h"

#include "engine/display/display.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/transition/transition.h"
#include "zarn/messages/messages.h"
#include "zarn/theatre/theatre.h"

namespace adventure {

Cinematic::Cinematic() : _group(display().newGroup()) {
    const Json config = readConfig("cinematic");
    engine::json::read(config, "barSize", _barSize);
    engine::json::read(config, "transitionTime", _transitionTime);

    const auto& screen = display().screen();
    for (auto* bar : {&_topBar, &_bottomBar}) {
        *bar = display().newRect(_group, screen.centre(), {screen.contentWidth() * 2, _barSize});
        (*bar)->setFillColour(engine::black);
    }
    // moveBars() calls its callback untested on the instant path, so it needs a real one even when
    // there is nothing to do.
    moveBars(_barSize / 2, true, [] {});
}

void Cinematic::start(Callback onDone, bool instant) {
    _isStarted = true;
    zarn->hud().hide();
    zarn->inventory().hide();
    zarn->theatre().clearPrimaryProp();
    moveBars(_barSize / 2 + display().screen().safeArea().yMin, instant,
             [onDone = std::move(onDone)] {
                 if (onDone) onDone();
             });
}

void Cinematic::stop(Callback onDone, bool instant) {
    // With a bar size of 40 the inset is -20, so each bar's centre lies 20 outside its edge and
    // the bar just clears the content area.
    moveBars(-_barSize / 2, instant, [this, onDone = std::move(onDone)] {
        _isStarted = false;
        zarn->hud().show();
        zarn->inventory().show();
        if (onDone) onDone();
    });
}

void Cinematic::update(double) {
    // The bars go up first and the messages after them, so that captions stay readable over the
    // bars.
    toFront();
    zarn->messages().toFront();
}

void Cinematic::moveBars(double inset, bool instant, Callback onDone) {
    auto& transition = Pondrel::transition();
    // Both slides belong to _owner, so a start() during a stop() first cancels the slides under
    // way.
    transition.cancel(_owner);
    const double bottom = display().screen().contentHeight() - inset;
    if (instant) {
        _topBar->y = inset;
        _bottomBar->y = bottom;
        onDone();
        return;
    }
    transition.to(_owner, _topBar, {.time = _transitionTime, .y = inset}, "cinematic-topBar");
    // Only this slide carries the callback. Both take the same time, so onDone comes once, when
    // both bars have arrived.
    transition.to(_owner, _bottomBar,
                  {.time = _transitionTime, .y = bottom, .onComplete = std::move(onDone)},
                  "cinematic-bottomBar");
}

} // namespace adventure
