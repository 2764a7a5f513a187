#pragma once

#include "engine/display/sprite.h"
#include "zarn/props/prop.h"

namespace adventure {

/// Plays the frames of an image sheet, from the moment it is made.
class Sprite : public Prop {
public:
    static constexpr std::string_view visualType = "sprite";

    void setListener(std::function<void(engine::Sprite::Phase)> listener);
    void setFrame(int frame) { _sprite->setFrame(frame); }
    int getFrame() const { return _sprite->frame(); }
    void play() { _sprite->play(); }

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;

    engine::Handle<engine::Sprite> _sprite;
};

} // namespace adventure
