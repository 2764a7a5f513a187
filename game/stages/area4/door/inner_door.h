#pragma once

#include "game/scripts/lamps.h"
#include "game/scripts/takes.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area4/door/flags.h"

namespace game::area4 {

/// The inner door, from the lab. Its lamp blinks red until the wire panel powers it; then its
/// wheel turns and it swings open onto the airlock.
class InnerDoor : public StageScript {
public:
    void onBuild() override {
        enterArea("area4", BackTo{"area4"});
        prop("doorOnline").hide();
        prop("doorOfflineGlow").hide();
        showPower();
        prop("open").hide();
        if (isSet(doorOpen)) showOpen();
        // Shut again from the airlock, the door shows its wheel as it was left, turned.
        prop("wheel").setLit(isSet(wheelTurned));
        onClick("wheel", [this] { turnWheel(); });
        onClick("door", [] {
            if (isSet(doorOpen)) {
                changeStage("area4-airlock");
            } else {
                say("|It's locked shut.|");
            }
        });
    }

private:
    void showPower() {
        if (take(doorJustOnline)) {
            // The first visit since the wires went in: the power arrives while the player looks.
            after(500ms, [this] {
                script<Tamsel>().solvePuzzle();
                prop("doorOfflineGlow").hide();
                prop("doorOnline").show();
                play("area4-doorPowerOn");
            });
        } else if (isSet(doorOnline)) {
            prop("doorOnline").show();
        } else {
            Prop& glow = prop("doorOfflineGlow");
            glow.show();
            blink(stage(),
                  [&glow](bool isLit) {
                      glow.setLit(isLit);
                      if (isLit) play("area4-doorOffline", {.volume = 0.5});
                  },
                  {.beat = 1000ms});
        }
    }

    void turnWheel() {
        if (!isSet(doorOnline)) {
            say("|Without power the wheel won't turn. Don't ask me why, it just won't.|");
            return;
        }
        // A second turn while the door swings would only squeak again.
        if (isSet(doorOpen)) return;
        prop("wheel").setLit(true);
        play(metalSqueak(), {.pitch = randomInRange(85, 115) / 100.0});
        set(wheelTurned);
        set(doorOpen);
        after(500ms, [this] {
            showOpen();
            play("area4-doorOpen");
        });
    }

    void showOpen() {
        prop("open").show();
        prop("doorOnline").hide();
        prop("doorOfflineGlow").hide();
        prop("wheel").hide();
        prop("door").setVerb("walkThrough");
    }
};

} // namespace game::area4
