/*
 * Turns wheel buttons and the console stick into scroll distances, and keeps a list in step with
 * cursor jumps. The stick's use is shared through a flag that stickScroll() updates on each
 * console call and endStickScroll() lowers when those calls stop.
 */
#include "zarn/ui/scrolling.h"

#include "zarn/core/core.h"
#include "zarn/core/core_flags.h"
#include "zarn/flags/flags.h"
#include "zarn/input/input.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/settings/settings.h"

#include <cmath>

namespace adventure::ui {
namespace {

using Pondrel::settings;
using Pondrel::ThumbStick;

constexpr double stickDeadZone = 0.1;

void noteStickInUse(bool isInUse) {
    // Writing only on a change keeps a held stick from setting the flag again on each call.
    if (zarn->flags().isSet(coreFlags::manuallyScrolling) == isInUse) return;
    zarn->flags().set(coreFlags::manuallyScrolling, isInUse, {.silent = true});
}

} // namespace

double wheelScroll() {
    const auto& input = Pondrel::input();
    const int steps =
        input.wasButtonJustPressed("scrollUp") - input.wasButtonJustPressed("scrollDown");
    return steps * settings().number("mouseScrollSpeed") *
           (settings().isOn("mouseInvertY") ? -1 : 1);
}

double stickScroll(double dt) {
    if (!Pondrel::device().isConsole()) return 0;
    const bool isLeftHanded = settings().isOn("accessibilityLeftHanded");
    const double tilt =
        Pondrel::input().getStickValues(isLeftHanded ? ThumbStick::Left : ThumbStick::Right).y;
    const bool isTilted = std::abs(tilt) > stickDeadZone;
    // This comes before the early return so that a stick back at 0.1 or less lowers the flag.
    noteStickInUse(isTilted);
    if (!isTilted) return 0;

    Pondrel::cursor().hide();
    // Without inversion, a tilt of 0.5 at sensitivity 2 and a dt of 10 gives 0.5 * -1 * 2 * 10 =
    // -10.
    return tilt * (settings().isOn("inputInvertY") ? 1 : -1) *
           settings().number("inputSecondaryJoystickSensitivity", 1) * dt;
}

void endStickScroll() {
    noteStickInUse(false);
}

void followJump(const std::function<void(Point)>& reveal) {
    const auto jump = zarn->input().getCurrentPOIPosition();
    if (!jump || jump->id.starts_with("hud-")) return;
    for (const PointOfInterest& point : zarn->input().getPointsOfInterest()) {
        if (point.id != jump->id) continue;
        reveal(jump->position);
        // The reveal may have moved the point, so its position is read again afterwards and the
        // cursor follows only if it differs.
        if (point.position() != jump->position) zarn->input().jumpToPointOfInterest(point);
    }
}

} // namespace adventure::ui
