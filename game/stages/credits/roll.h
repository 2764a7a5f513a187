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
    /// A colour as the display mode shows it, unless the stage's snapshot turns it already.
    Rgba inMode(Rgba colour) const;
    /// Adds a line to the roll, centred at `y` from the roll's origin.
    const engine::Text& addLine(const std::string& text, double size, Rgba colour, double y);
    void keepOverlaysAway();
    void scroll(double dt);
    void finish();
    void reset();

    Owned<engine::Shape> _black;
    Owned<engine::Group> _roll;
    bool _isScrolling = false;
    bool _isResetting = false;
};

} // namespace game::credits
