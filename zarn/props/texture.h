#pragma once

#include "engine/display/texture.h"
#include "zarn/props/prop.h"

namespace adventure {

/// A still picture: a file, one frame of a sheet, or a blank bitmap for a script to paint.
class Texture : public Prop {
public:
    static constexpr std::string_view visualType = "texture";

    /// Paints the bitmap, counting from 0. It shows after the next `invalidateTexture`.
    void setPixel(int x, int y, engine::Rgba colour);
    void invalidateTexture();

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;
};

} // namespace adventure
