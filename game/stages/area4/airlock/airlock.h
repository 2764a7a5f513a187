#pragma once

#include "game/stages/area4/door/flags.h"

namespace game::area4 {

/// The airlock between the lab and the sea. One button floods it and opens the sea door, and
/// drains it again; it works only with the inner door shut, and floods only for a diver in a suit.
/// While a door swings or the water moves, taps on the doors and the button wait for it.
class Airlock : public StageScript {
public:
    void onBuild() override;
    void onDestroy() override { stopSound(underWater); }

private:
    static constexpr std::string_view underWater = "underWater";
    static constexpr double unseen = 0.01;

    bool _isMoving = false;

    Animation& water() const { return prop<Animation>("waterAnim"); }
    Animation& seaDoor() const { return prop<Animation>("doorAnim"); }

    static bool cameInFromTheSea();
    void showInnerDoor();
    void showSeaDoorOpen();
    void showBubbles(bool flooded);
    void startSwimmer(std::string_view id);

    void openInnerDoor();
    void closeInnerDoor();
    void pressButton(Prop& button);
    void flood();
    void drain();
    void onWater(const Animation::Report& report);
    void onSeaDoor(const Animation::Report& report);
    void seaDoorOpened();
    void drained();
};

} // namespace game::area4
