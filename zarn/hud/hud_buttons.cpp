/*
 * Holds the set of HUD buttons and works out, on each update, which of them the state of the game
 * allows. Hud passes in the names marked as hidden, which override most of those choices. Pressing
 * is a pair of steps: press remembers one active button, and release lets it go and hands back its
 * name for Hud to act on. Fading applies to the group of buttons and leaves the bases alone.
 */
#include "zarn/hud/hud_buttons.h"

#include "engine/display/display.h"
#include "engine/engine.h"
#include "zarn/camera/camera.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/hud/hud_actions.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>
#include <array>

namespace adventure {
namespace {

using Pondrel::settings;

constexpr std::array buttonNames{
    "camera", "photoAlbum-closed", "photoAlbum-open", "locations", "hints", "menu",
    "back",   "inventory-closed",  "inventory-open",  "reset"};

bool isInventoryOffered() {
    return !settings().isOn("inventoryHidesWhenEmpty") ||
           !zarn->inventory().getItemsForDisplay().empty();
}

bool isMapOffered() {
    // With the setting on, one available location hides the button and two show it. A disabled map
    // hides it in any case.
    const bool hasChoice = zarn->locations().countAvailable() > 1;
    return !zarn->locations().disabled() &&
           (hasChoice || !settings().isOn("locationsHideButtonWhenOnlyOneLocationUnlocked"));
}

bool isWayBackOffered() {
    // All of these must hold: the setting, a previous stage, no primary window, no open panel over
    // the stage and no flyer counted for a panel.
    return settings().isOn("hudVisibleBackButtonEnabled") &&
           zarn->theatre().getPreviousStageName() && !zarn->theatre().getPrimaryWindow() &&
           !isStageBehindPanel() && zarn->flyers().countFlyers(/*panelOnly=*/true) == 0;
}

// Empty while the inventory is closed, which lets the layout tell the two cases apart when it
// places the back button.
std::optional<double> topOfOpenInventory() {
    if (!zarn->inventory().isOpen()) return std::nullopt;
    return zarn->inventory().getY();
}

} // namespace

HudButtons::HudButtons(const Handle<engine::Group>& parent, const std::string& theme)
    : _bases(display().newGroup(parent)), _group(display().newGroup(parent)) {
    const HudButton::Look look{.folder = "zarn/assets/images/hud/" + theme + "/",
                               .size = _layout.buttonSize,
                               .isRound = settings().isOn("hudRoundButtonsEnabled"),
                               .hasBacking = settings().isOn("hudButtonBackgroundsEnabled")};
    for (const char* name : buttonNames) {
        _buttons.emplace_back(name, look, HudLayout::scaleOf(name), _group, _bases)
            .moveTo(_layout.positionOf(name));
    }
    // Has to follow the loop, since get needs the "locations" button to exist.
    _locationAlert.emplace(get("locations"), look);
}

// The order decides who wins: the game's state first, then the marks, then the stage for "reset".
// A mark on "reset" therefore has no effect.
void HudButtons::update(const Names& hidden) {
    _locationAlert->update();
    showPair("inventory", isInventoryOffered(), zarn->inventory().isOpen());
    showPair("photoAlbum", zarn->camera().count() > 0, zarn->photoAlbum().isOpen());
    get("camera").setVisible(zarn->camera().pickedUp());
    get("locations").setVisible(isMapOffered());
    get("back").setVisible(isWayBackOffered());
    get("back").moveTo(_layout.backPosition(topOfOpenInventory()));
    if (settings().isOn("hintsHideButtonInHud")) get("hints").setVisible(false);

    for (HudButton& button : _buttons) {
        if (hidden.contains(button.name())) button.setVisible(false);
    }
    // The stage has the last word on this one.
    Stage* stage = zarn->theatre().getCurrentStage();
    get("reset").setVisible(stage && stage->hasPuzzleResetOption());
}

// Called when the HUD is shown again, so that it does not appear with an outdated lit arrow or set
// of buttons.
void HudButtons::reappear(const Names& hidden) {
    _locationAlert->rest();
    get("back").setLit(false);
    update(hidden);
}

// At most one of the pair is visible, and neither when the pair is not offered.
void HudButtons::showPair(const std::string& name, bool isShown, bool isOpen) {
    get(name + "-open").setVisible(isShown && isOpen);
    get(name + "-closed").setVisible(isShown && !isOpen);
}

HudButton& HudButtons::get(std::string_view name) {
    // The name must be one of buttonNames: nothing checks for a miss, and the end iterator would
    // be dereferenced.
    return *std::ranges::find(_buttons, name, &HudButton::name);
}

HudButton* HudButtons::shownAt(Point point) {
    const auto found = std::ranges::find_if(_buttons, [&](const HudButton& button) {
        // Visibility has to be tested as well, because a hidden button keeps its bounds. Where
        // buttons overlap, the first in the order of buttonNames is found.
        return button.visual()->isVisible && button.atPosition(point);
    });
    return found == _buttons.end() ? nullptr : &*found;
}

std::map<std::string, Handle<engine::DisplayObject>> HudButtons::visuals() const {
    std::map<std::string, Handle<engine::DisplayObject>> visuals;
    for (const HudButton& button : _buttons) visuals[button.name()] = button.visual();
    return visuals;
}

void HudButtons::press(HudButton& button) {
    // While one button is held, a second press, such as from another finger, is ignored.
    if (_active) return;
    _active = &button;
    button.setPressed(true);
}

std::optional<std::string> HudButtons::release() {
    // Forgets the button as it reads it, so a second release returns nothing.
    HudButton* button = std::exchange(_active, nullptr);
    if (!button) return std::nullopt;
    button->setPressed(false);
    return button->name();
}

void HudButtons::fadeTo(double alpha) {
    // Compares with the last target, not the current alpha. Hud asks on every update, and without
    // this check each request would cancel the fade and start it anew.
    if (std::exchange(_targetAlpha, alpha) == alpha) return;
    // Drops a fade still under way, so that it does not pull against the new one.
    _fade.cancelAll();
    const Duration time = settings().duration("hudAutoFadeTime", 250ms);
    platform().transitions().to(_fade, _group, {.time = time, .alpha = alpha});
}

void HudButtons::applyModeFilter() {
    for (HudButton& button : _buttons) button.applyModeFilter();
}

} // namespace adventure
