#pragma once

#include "game/script.h"

namespace game::credits {

/// The end of the game: the names roll up over black, with music, and then the slot is wiped for
/// a new game and the main menu opens.
class Roll : public StageScript {
public:
    void onBuild() override;
    void onUpdate(double dt) override;
    void onDestroy() override;

private:
    void layOut();
    /// Adds a line under the last, `gap` lower.
    void addLine(const std::string& text, double size, Rgba colour, double gap = 0);
    void keepOverlaysAway();
    void scroll(double dt);
    void finish();
    void reset();

    Owned<engine::Shape> _black;
    Owned<engine::Group> _roll;
    /// The bottom of the last line, from the top of the roll.
    double _end = 0;
    bool _isScrolling = false;
    bool _isResetting = false;
};

} // namespace game::credits
