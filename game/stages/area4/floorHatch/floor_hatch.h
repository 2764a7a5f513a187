#pragma once

#include "game/scripts/takes.h"
#include "game/stages/area4/flags.h"
#include "zarn/props/animation.h"

namespace game::area4 {

/// The hatch in the lab floor. Its button lifts the lid on a dark well, and only a light dropped
/// into it shows the spare capsule lying at the bottom.
class FloorHatch : public StageScript {
public:
    void onBuild() override {
        enterArea("area4", BackTo{"area4"});
        prop("dark").hide();
        prop("glowsticks").hide();
        prop("glowsticksAndCapsule").hide();
        // The lid's last frame shows it standing open.
        auto& lid = prop<Animation>("anim");
        lid.onEnded([this, &lid] {
            lid.stop();
            lid.setFrame(lid.countFrames(), true);
            prop("dark").setVisible(!isSet(glowsticksPlaced));
        });
        lid.stop();
        lid.hide();
        if (isSet(hatchOpen)) {
            prop("hatch").hide();
            lid.setFrame(lid.countFrames(), true);
            lid.show();
            showInside();
        }
        lightWhileHeld("button");
        onClick("button", [this] {
            play("generic-buttonOut");
            if (!isSet(hatchOpen)) open();
        });
        onClick("glowsticksAndCapsule", [](Prop& capsule) {
            capsule.hide();
            pickUp("capsule");
        });
        onClick("glowsticks", [this](Prop& glowsticks) { takeGlowsticks(glowsticks); });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "glowsticks") return false;
        if (!isSet(hatchOpen)) {
            say("|With the hatch closed I can't do anything with it.|");
            return false;
        }
        set(glowsticksPlaced);
        showInside();
        play("generic-metalPlace");
        drop("glowsticks");
        return true;
    }

private:
    void open() {
        prop("hatch").hide();
        play(metalSqueak(), {.pitch = randomInRange(80, 120) / 100.0});
        set(hatchOpen);
        auto& lid = prop<Animation>("anim");
        lid.show();
        lid.resume();
    }

    void showInside() {
        const bool isLit = isSet(glowsticksPlaced);
        prop("dark").setVisible(!isLit);
        prop("glowsticks").setVisible(isLit);
        prop("glowsticksAndCapsule").setVisible(isLit && !hasPickedUp("capsule"));
    }

    // The capsule goes dark with the well: it can be seen, and taken, only by their light.
    void takeGlowsticks(Prop& glowsticks) {
        glowsticks.hide();
        set(glowsticksPlaced, false);
        prop("glowsticksAndCapsule").hide();
        prop("dark").show();
        pickUp("glowsticks");
    }
};

} // namespace game::area4
