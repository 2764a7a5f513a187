#pragma once

#include "game/scripts/takes.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area2/floorHatch/flags.h"

namespace game::area2 {

/// The hatch to the laboratory, which has lost its valve wheel. With the wheel from the lock box on
/// its spindle, one turn opens it.
class FloorHatch : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2"});
        prop("wheelTurned").hide();
        prop("wheel").setVisible(isSet(wheelPlaced));
        onClick("wheel", [this] { turnWheel(); });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "wheel") return false;
        set(wheelPlaced);
        prop("wheel").show();
        drop("wheel");
        play("generic-metalPlace");
        return true;
    }

private:
    void turnWheel() {
        if (isSet(wheelTurned)) return;
        set(wheelTurned);
        prop("wheelTurned").show();
        const double pitch = randomInRange(80, 120) / 100.0;
        play(metalSqueak(), {.pitch = pitch});
        after(500ms, [this] {
            script<Tamsel>().solvePuzzle();
            play("area2-hatchOpen");
            changeStage("area2-floorHatch-open");
        });
    }
};

/// The open hatch, and the ladder down to the laboratory. The first way down ends chapter 3.
class OpenHatch : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2"});
        onClick("hatch", [] { leaveChapter(3, "area4"); });
    }
};

} // namespace game::area2
