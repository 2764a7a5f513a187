/*
 * Works out where each HUD button goes from a snapshot of the screen and the settings, so a
 * changed setting needs a new layout. Buttons stand in two columns, near and far from the playing
 * hand, and in rows counted from the top and bottom edges. Playing with one hand moves the far
 * column's buttons to the near one and the others inwards or down to make room.
 */
#include "zarn/hud/hud_layout.h"

#include "engine/display/display.h"
#include "zarn/libs/settings/settings.h"

namespace adventure {
namespace {

// In button sizes.
constexpr double edgeToCentre = 0.6;
constexpr double centreToCentre = 1.1;
constexpr double barToBackCentre = 0.55;
constexpr double backScale = 0.75;

/// The share of the top inset by which the rows move towards the edges.
constexpr double insetShift = 0.25;

} // namespace

HudLayout HudLayout::fromSettings() {
    const auto& settings = Pondrel::settings();
    const Bounds safeArea = display().screen().safeArea();
    return {.screen = display().screen().contentSize(),
            .inset = {safeArea.xMin, safeArea.yMin},
            .buttonSize = settings.number("hudButtonSize"),
            .overscan = settings.number("displayOverscanCorrection"),
            .isLeftHanded = settings.isOn("accessibilityLeftHanded"),
            .isOneHanded = settings.isOn("accessibilityOneHandedOperation")};
}

double HudLayout::scaleOf(std::string_view button) {
    return button == "back" ? backScale : 1;
}

// With a button size of 100, no overscan and a left inset of 40, the margin is 60 + 40 = 100, so
// on a screen 1000 wide the columns stand at 100 and 900.
double HudLayout::column(bool isRight) const {
    const double margin = (edgeToCentre + overscan) * buttonSize + inset.x;
    return isRight ? screen.width - margin : margin;
}

Point HudLayout::positionOf(std::string_view button) const {
    const double step = centreToCentre * buttonSize;
    // A size of 100 and a top inset of 20 give 60 - 5 = 55. As `bottom` mirrors this value, a
    // larger inset moves both rows outwards.
    const double top = (edgeToCentre + overscan) * buttonSize - insetShift * inset.y;
    const double bottom = screen.height - top;
    const double inventoryX = isOneHanded ? nearColumn() : farColumn();
    const double cameraX = nearColumn() + (isOneHanded ? inwards() * step : 0);

    if (button.starts_with("inventory")) return {inventoryX, bottom};
    if (button == "locations") return {inventoryX, bottom - step};
    if (button == "camera") return {cameraX, bottom};
    if (button.starts_with("photoAlbum")) return {cameraX, bottom - step};
    if (button == "menu") return {inventoryX, top};
    // With one hand the menu button already has the top of the near column, so hints go one step
    // below it.
    if (button == "hints") return {nearColumn(), isOneHanded ? top + step : top};
    if (button == "reset") return {column(/*isRight=*/true), screen.height / 2};
    // Any name not matched above ends here, not just "back".
    return backPosition();
}

Point HudLayout::backPosition(std::optional<double> inventoryY) const {
    const double size = backScale * buttonSize;
    // `positionOf` returns for "camera" before it can reach `backPosition`, so the two functions
    // do not call each other endlessly.
    const double x =
        isOneHanded ? positionOf("camera").x + inwards() * buttonSize : screen.width / 2;
    const double y = inventoryY ? *inventoryY - barToBackCentre * size + insetShift * inset.y
                                : screen.height - size / 2;
    return {x, y - overscan * size};
}

} // namespace adventure
