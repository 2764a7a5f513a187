#pragma once

#include "game/scripts/capsule.h"
#include "zarn/stage/script_registry.h"

namespace game {

/// The close-up of a station of the pneumatic tube, where the capsule is put in, taken out or sent
/// on. The stage lists "capsule" too, and has these props:
///
/// - "lever", "leverDown", "capsule", and the animations "tubeAnim" and "glowsticks";
/// - for its lamp, a lit "glow" or an unlit "noGlow";
/// - if glowsticks light up its lever, "leverDownGlowsticks";
/// - if it has a window, the animations "windowAnimCapsule" and "windowAnimGlowsticks".
class TubeStation : public StageScript {
public:
    struct Site {
        std::string_view stage{};
        std::string_view letter{};
        std::string_view area{};
        std::string_view back{};
        /// A second stage that leads here, to which whoever came from it goes back.
        std::string_view otherBack{};
        /// The capsule is seen passing a window after it has left.
        bool hasWindow = false;
    };

    explicit TubeStation(Site site) : _site(site) {}

    void onBuild() override;
    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override;

private:
    Capsule& capsule() { return script<Capsule>(); }
    bool isCapsuleHere() { return capsule().isAt(_site.letter); }
    bool areGlowsticksHere() { return isCapsuleHere() && capsule().areGlowsticksInCapsule(); }

    void setUpAnimations();
    void showCapsule();
    void updateFlash();
    void takeFromCapsule();
    void pullLever();
    void releaseLever();
    void raiseLever();
    void launchCapsule();
    void onCapsuleGone(Animation& flight);
    void passWindow();

    Site _site;
};

/// Registers the script of each of the seven stations.
void addTubeStations(ScriptRegistry& scripts);

} // namespace game
