/*
 * Marks the map's button while new locations are available and bounces it after one is unlocked.
 * The bounce is a loop of two transitions: `rise` ends by calling `drop`, and `drop` ends by
 * calling `rise`. Each asks `shouldBounce` again, so the loop ends by itself once there is nothing
 * new or the setting is off.
 */
#include "zarn/hud/location_alert.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/transition/transition.h"
#include "zarn/locations/locations.h"

namespace adventure {
namespace {

using engine::Easing;
using Pondrel::settings;

constexpr const char* bounceName = "bounceAlert";
constexpr double markShareOfButton = 0.25;
constexpr int dropTimesAsLongAsRise = 4;

bool shouldBounce() {
    return settings().isOn("locationsBounceAlertEnabled") &&
           zarn->locations().newLocationsAvailable();
}

Duration dropTime() {
    return settings().duration("locationsBounceAlertTime");
}

} // namespace

LocationAlert::LocationAlert(const HudButton& button, const HudButton::Look& look)
    : _button(button.visual()), _restingY(_button->y), _iconHeight(button.iconHeight()) {
    // For a look of size 100 the mark is 25 wide, and its centre lies 50 - 15 = 35 from the
    // button's centre with a backing, or 50 - 10 = 40 without.
    const double side = look.size * markShareOfButton;
    const double fromCentre = look.size / 2 - (look.hasBacking ? 0.6 : 0.4) * side;
    _mark = display().newImageRect(_button, look.folder + "icon-newLocation.png", {side, side});
    _mark->setPosition({fromCentre, -fromCentre});
    zarn->applyModeFilter(_mark);

    // The listener and the transitions capture `this`, so the object must stay at one address
    // while they live.
    zarn->locations().locationUnlocked.listen(_owner, [this](const Location&) {
        // The old bounce is cancelled before the button is put back; otherwise it could go on
        // moving the button beside the new one.
        Pondrel::transition().cancel(bounceName);
        rest();
        rise();
    });
}

void LocationAlert::update() {
    _mark->isVisible = zarn->locations().newLocationsAvailable();
    if (!_mark->isVisible) rest();
}

void LocationAlert::rise() {
    if (!shouldBounce()) return;
    const double height = _iconHeight * settings().number("locationsBounceAlertDistance");
    // A drop time of 0.8 s gives a rise of 0.2 s.
    Pondrel::transition().to(_owner, _button,
                             {.time = dropTime() / dropTimesAsLongAsRise,
                              .easing = Easing::OutQuad,
                              .y = _restingY - height,
                              .onComplete = [this] { drop(); }},
                             bounceName);
}

void LocationAlert::drop() {
    // The button is raised at this point, so stopping here must also put it back.
    if (!shouldBounce()) return rest();
    Pondrel::transition().to(_owner, _button,
                             {.time = dropTime(),
                              .easing = Easing::OutBounce,
                              .y = _restingY,
                              .onComplete = [this] { rise(); }},
                             bounceName);
}

} // namespace adventure
