/*
 * Shows one picture from the menus' image folder, centred on the screen unless it is given a
 * position.
 */
#include "zarn/frontend/elements/image.h"

#include "engine/display/display.h"

namespace adventure::menu {

Image::Image(Screen& screen, const Params& params)
    : Element(screen, params.id, {},
              display().newImageRect({}, "game/images/frontend/" + params.path, params.size)) {
    getVisual()->setPosition(params.position.value_or(display().screen().centre()));
}

} // namespace adventure::menu
