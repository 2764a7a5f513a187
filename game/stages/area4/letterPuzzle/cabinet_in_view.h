#pragma once

#include "game/stages/area4/flags.h"

namespace game::area4 {

/// A view of the lab in which the tube-spares cabinet stands, beside what the view is of: it shows
/// the cabinet open once its lock has given, as the cabinet's own close-up does.
class CabinetInView : public StageScript {
public:
    void onBuild() override { prop("cabinetOpen").setVisible(isSet(cabinetUnlocked)); }
};

} // namespace game::area4
