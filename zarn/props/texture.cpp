/*
 * Makes a texture's visual and lets scripts paint it when it is a bitmap in memory. Both painting
 * methods look the bitmap up afresh and do nothing for other pictures.
 */
#include "zarn/props/texture.h"

#include "zarn/props/visuals/factories.h"

namespace adventure {

namespace {

/// Null unless the object shows a bitmap in memory.
engine::Texture* bitmapOf(const Handle<engine::DisplayObject>& object) {
    const auto shape = object.as<engine::Shape>();
    if (!shape) return nullptr;
    // `get_if` gives null when the fill holds another kind of paint. The pointer returned is
    // borrowed from the shape's fill.
    const auto* bitmap = std::get_if<std::shared_ptr<engine::Texture>>(&shape->fill());
    return bitmap ? bitmap->get() : nullptr;
}

} // namespace

Handle<engine::DisplayObject> Texture::initVisual(VisualRecord& record) {
    return visuals::newTexture(record, *getStage());
}

void Texture::setPixel(int x, int y, Rgba colour) {
    if (auto* bitmap = bitmapOf(getVisual())) bitmap->setPixel(x, y, colour);
}

void Texture::invalidateTexture() {
    if (auto* bitmap = bitmapOf(getVisual())) bitmap->invalidate();
}

} // namespace adventure
