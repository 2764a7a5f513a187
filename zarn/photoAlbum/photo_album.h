#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The album of the player's photos.
class PhotoAlbum {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    bool input(const PointerInput&) { return false; }
    bool tap(const engine::TapEvent&) { return false; }
    void button(const Pondrel::ButtonEvent&) {}
    void open() {}
    void close() {}
    bool isOpen() const { return false; }
    bool hasCanvas() const { return false; }
};

} // namespace adventure
