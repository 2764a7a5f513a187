/*
 * Fills the page with one picture at the centre of the screen on consoles, and adds no content on
 * other devices.
 */
#include "zarn/frontend/screens/controls.h"

#include "engine/display/display.h"
#include "zarn/libs/device/device.h"

namespace adventure::menu {
namespace {

constexpr Size pictureSize{700, 360};

} // namespace

void Controls::buildContent() {
    if (!Pondrel::device().isConsole()) return;
    display()
        .newImageRect(getVisual(), "game/images/controls/switch.png", pictureSize)
        ->setPosition(display().screen().centre());
}

} // namespace adventure::menu
