/*
 * Passes a film's controls on to the `VideoVisual` that `initVisual` makes. Before that they do
 * nothing, and the player reads as "native".
 */
#include "zarn/props/video.h"

#include "zarn/props/visuals/video.h"

namespace adventure {

Handle<engine::DisplayObject> Video::initVisual(VisualRecord& record) {
    _video = std::make_shared<VideoVisual>(record, *getStage());
    return _video->group();
}

void Video::load() {
    if (_video) _video->load();
}

void Video::play() {
    if (_video) _video->play();
}

void Video::pause() {
    if (_video) _video->pause();
}

void Video::resume() {
    if (_video) _video->resume();
}

void Video::stop() {
    if (_video) _video->stop();
}

std::string_view Video::getPlugin() const {
    return _video && _video->usesTheora() ? "theora" : "native";
}

void Video::setListener(Listener listener) {
    // A listener given before the visual is made is dropped, not kept for later.
    if (_video) _video->setListener(std::move(listener));
}

void Video::onDestroy() {
    if (_video) _video->end();
}

} // namespace adventure
