#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/area4/alien/flags.h"
#include "zarn/inventory/inventory.h"

namespace game::area4 {

/// Ossel in his jar, humming to himself until the lid opens and he can be carried home.
class Jar : public StageScript {
public:
    void onBuild() override {
        enterArea("area4", BackTo{"area4"});
        script<Tamsel>().sayLine("tamselAlien");
        if (isSet(jarOpen)) {
            prop("lid").hide();
            prop("alien").setVerb("pickUp");
            prop("alien").clearDescription();
        } else {
            prop("open").hide();
        }
        prop("empty").hide();
        if (hasPickedUp("alien")) {
            leaveJar();
        } else {
            play(sound, {.loops = Pondrel::loopForever});
        }
        onClick("alien", [this] { takeOssel(); });
    }

    void onDestroy() override { stopSound(sound); }

private:
    static constexpr std::string_view sound = "area4-alien";

    /// Without him the water is dark: his glow went with him.
    void leaveJar() {
        prop("alien").hide();
        prop<Animation>("alien").stop();
        prop("empty").show();
    }

    void takeOssel() {
        if (!isSet(jarOpen) || hasPickedUp("alien")) return;
        leaveJar();
        stopSound(sound);
        // His wires first and quietly, so that the save that comes with him holds all three.
        zarn->inventory().pickupItem("wire5", {.silent = true});
        zarn->inventory().pickupItem("wire6", {.silent = true});
        zarn->inventory().pickupItem("alien", {.text = "|I picked up Ossel and some wires.|"});
        script<Tamsel>().sayLine("tamselOsselPickUp");
    }
};

} // namespace game::area4
