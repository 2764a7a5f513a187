/*
 * Drives a particle prop. start(), stop() and pause() pass the command to the display object and
 * keep two flags, which are never both set. A change of colour mode rebuilds the visual if props
 * take the mode themselves.
 */
#include "zarn/props/emitter.h"

#include "engine/display/display.h"
#include "zarn/props/appearance.h"
#include "zarn/props/visuals/factories.h"
#include "zarn/zarn_event.h"

namespace adventure {

Handle<engine::DisplayObject> Emitter::initVisual(VisualRecord& record) {
    return visuals::newEmitter(record, *getStage());
}

void Emitter::start() {
    _isStopped = _isPaused = false;
    getVisual().as<engine::Emitter>()->start();
}

void Emitter::stop() {
    _isStopped = true;
    _isPaused = false;
    getVisual().as<engine::Emitter>()->stop();
}

// Pausing a stopped emitter makes it count as paused, no longer stopped.
void Emitter::pause() {
    _isStopped = false;
    _isPaused = true;
    getVisual().as<engine::Emitter>()->pause();
}

void Emitter::onZarn(const ZarnEvent& event) {
    // Particles take the colour mode when they are made.
    if (event.kind == ZarnEvent::Kind::RefreshModeFilter && propsTakeModeFilter()) createVisual();
}

} // namespace adventure
