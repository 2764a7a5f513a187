#pragma once

#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/locations/locations.h"

#include <gmock/gmock.h>

namespace test {

/// A game of bare stages for the HUD and the map. The area "deck" has the locations "bridge" (with
/// the puzzle "bridge-desk"), "galley", "hold", "mast" and "brig"; the area "dock" has "quay".
class MapGame : public TestGame {
public:
    explicit MapGame(GameOptions options = {});

    static adventure::Hud& hud() { return adventure::zarn->hud(); }
    static adventure::Locations& locations() { return adventure::zarn->locations(); }
    /// The driver's target for a point in content units.
    static std::string at(engine::Point point);
    /// Goes to a stage, and waits for its area to be entered.
    void visit(const std::string& stage) { play("goto " + stage + "\nsettle\nwait 100"); }
};

} // namespace test
