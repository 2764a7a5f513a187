#pragma once

#include "zarn/types.h"

#include <optional>
#include <string_view>

namespace adventure {

/// Where the HUD's buttons go, for either hand and for one hand alone.
struct HudLayout {
    Size screen{};
    /// The safe area's left and top insets.
    Point inset{};
    double buttonSize = 0;
    /// How far a television hides the edges, in buttons.
    double overscan = 0;
    bool isLeftHanded = false;
    bool isOneHanded = false;

    static HudLayout fromSettings();

    /// A button's size as a share of `buttonSize`.
    static double scaleOf(std::string_view button);
    Point positionOf(std::string_view button) const;
    /// The back button rides on top of the inventory bar, when that is open at the given y.
    Point backPosition(std::optional<double> inventoryY = {}) const;

private:
    /// The columns at the side of the hand that plays, and opposite it.
    double nearColumn() const { return column(!isLeftHanded); }
    double farColumn() const { return column(isLeftHanded); }
    double column(bool isRight) const;
    /// The direction from the near column to the middle of the screen.
    double inwards() const { return isLeftHanded ? 1 : -1; }
};

} // namespace adventure
