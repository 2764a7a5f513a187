/*
 * Maps the name of a HUD button to what it does to the game's panels, the camera or the stage. The
 * map and the inventory give way to each other, so those two go through functions of their own,
 * while the album and the hints are simply toggled. Two further queries tell the HUD when going
 * back is barred.
 */
#include "zarn/hud/hud_actions.h"

#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/input/input.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

template <typename Panel>
void toggle(Panel& panel) {
    if (panel.isOpen()) {
        panel.close();
    } else {
        panel.open();
    }
}

void toggleMap() {
    Locations& map = zarn->locations();
    // A disabled map ignores the button altogether, even if it is open.
    if (map.disabled()) return;
    if (map.isOpen()) {
        map.close();
        zarn->inventory().show();
        return;
    }
    map.open();
    // Opening the map clears away the inventory, the primary window and any message; of these,
    // only the inventory is brought back on closing.
    zarn->inventory().close(/*immediate=*/true);
    zarn->theatre().closePrimaryWindow();
    zarn->messages().stop();
    zarn->messages().hide();
}

void toggleInventory() {
    // Must be read before the toggle, which changes the answer.
    const bool isOpening = !zarn->inventory().isOpen();
    toggle(zarn->inventory());
    if (isOpening) zarn->locations().close();
}

} // namespace

void performHudAction(std::string_view buttonName) {
    // "inventory", "inventory-closed" and "inventory-open" all match the pair "inventory". The
    // suffix names a picture, not a wish: each of them toggles.
    const auto isEither = [&](const std::string& pair) {
        return buttonName == pair || buttonName == pair + "-closed" || buttonName == pair + "-open";
    };
    if (buttonName == "locations") {
        toggleMap();
    } else if (isEither("inventory")) {
        toggleInventory();
    } else if (buttonName == "camera") {
        if (zarn->camera().pickedUp()) zarn->camera().takePhoto();
    } else if (isEither("photoAlbum")) {
        toggle(zarn->photoAlbum());
    } else if (buttonName == "hints") {
        toggle(zarn->hints());
    } else if (buttonName == "menu") {
        zarn->frontend().toggle();
    } else if (buttonName == "back") {
        // Unlike a press on the strip in Hud::input, this does not try to close the primary window
        // first.
        if (!isPolygonBeingDrawn()) zarn->theatre().goToPreviousStage();
    } else if (buttonName == "reset") {
        if (Stage* stage = zarn->theatre().getCurrentStage()) stage->resetPuzzle();
    }
}

bool isStageBehindPanel() {
    return zarn->locations().isOpen() || zarn->photoAlbum().isOpen() || zarn->hints().isOpen();
}

bool isPolygonBeingDrawn() {
    return Pondrel::input().isButtonPressed("createPolygon");
}

} // namespace adventure
