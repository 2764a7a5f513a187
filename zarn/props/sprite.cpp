/*
 * Makes a sprite's visual and keeps it in `_sprite` too, through which the listener and the
 * playing methods reach it, so the visual must be made first.
 */
#include "zarn/props/sprite.h"

#include "zarn/props/visuals/factories.h"

namespace adventure {

Handle<engine::DisplayObject> Sprite::initVisual(VisualRecord& record) {
    const auto visual = visuals::newSprite(record, *getStage());
    _sprite = visual.as<engine::Sprite>();
    return visual;
}

void Sprite::setListener(std::function<void(engine::Sprite::Phase)> listener) {
    if (listener) {
        _sprite->stepped.listen(owner(), std::move(listener));
    } else {
        _sprite->stepped.stopListening(owner());
    }
}

} // namespace adventure
