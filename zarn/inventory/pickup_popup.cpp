/*
 * Builds a row of item pictures in one display group, centres it on the screen, fades it in and
 * out, then removes it. The group is held only while a popup is up, so covers can take an empty
 * handle to mean that nothing is covered. The two fades are chained: the end of one starts the
 * next through its completion callback.
 */
#include "zarn/inventory/pickup_popup.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "zarn/core/core.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/transition/transition.h"

namespace adventure {
namespace {

using Pondrel::settings;

constexpr Size pictureSize{200, 200};
constexpr double faintAlpha = 0.01;
constexpr Duration fadeTime = 500ms;
constexpr Duration holdTime = 2000ms;

} // namespace

void PickupPopup::show(const std::vector<std::string>& ids) {
    // Comes before the setting is checked, so an earlier popup goes even when the new one is not
    // shown.
    hide();
    if (!settings().isOn("inventoryDisplayItemOnPickup")) return;

    _visual = display().newGroup();
    double x = 0;
    for (const std::string& id : ids) {
        const Item* item = _catalogue.getItem(id);
        if (!item) continue;
        const auto picture = newPicture(*item);
        picture->x = x;
        // Half a width makes the overlap: three pictures 200 wide sit at 0, 100 and 200.
        x += picture->width() / 2;
    }
    if (_visual->numChildren() == 0) return hide();

    _visual->anchorChildren = true;
    _visual->setPosition(display().screen().centre());
    _visual->alpha = faintAlpha;
    // Fades in over 500 ms, waits 2000 ms, fades out over 500 ms and then drops the group, about 3
    // seconds in all.
    fade(1, 0ms, [this] { fade(faintAlpha, holdTime, [this] { hide(); }); });
}

Handle<engine::Shape> PickupPopup::newPicture(const Item& item) const {
    const std::string path = "game/images/inventory/items/" + item.id + ".png";
    if (!Pondrel::files().exists(path)) {
        return _catalogue.newIcon(_visual, item, 2 * settings().number("inventoryIconSize"));
    }
    const auto picture = display().newImageRect(_visual, path, pictureSize);
    zarn->applyModeFilter(picture);
    return picture;
}

void PickupPopup::fade(double alpha, Duration delay, Callback onComplete) {
    Pondrel::transition().to(
        _owner, _visual,
        {.time = fadeTime, .delay = delay, .alpha = alpha, .onComplete = std::move(onComplete)},
        "pickupItemIcon");
}

bool PickupPopup::covers(Point point) const {
    return _visual && _visual->contentBounds().contains(point);
}

} // namespace adventure
