/*
 * Runs the ship's chamber and the close-up of the torch in it, both on timers that book each other
 * without end. In MainRoom the breathing animation turns round whenever it ends, while the torch
 * flickers separately. Torch switches its light off and on and lets the player take the
 * dictaphone. The two share only hasPickedUp("dictaphone"), which Torch brings about and both read
 * to choose what to show.
 */
#pragma once

#include "game/scripts/tamsel.h"
#include "zarn/inventory/inventory.h"

namespace game::area5 {

/// Inside the ship: a chamber that breathes, the crew asleep in its pods, and Pell's torch on the
/// floor where he left it.
class MainRoom : public StageScript {
public:
    void onBuild() override {
        enterArea("area5", BackTo{"area5-shipEntrance"});
        script<Tamsel>().sayLine("tamselArea5");
        auto& breath = prop<Animation>("backAnim");
        breath.onEnded([&breath] { turnBreath(breath); });
        play(heartbeat);
        if (!hasPickedUp("dictaphone")) {
            prop("dictaphoneTaken").hide();
            prop("dictaphoneTakenTorchOff").hide();
        }
        flickerOff();
    }

private:
    static constexpr std::string_view heartbeat = "area5-heartbeat";
    static constexpr int breathFrames = 25;

    /// In, and out again, with a beat of the heart at the top of every breath.
    static void turnBreath(Animation& breath) {
        // Each end flips the direction and sets the frame that the new run starts from: 1 going
        // forwards, 25 going back. The heart beats at 25, where the breath turns back.
        breath.setDirection(-breath.getDirection());
        if (breath.getDirection() == Animation::forwards) {
            breath.setFrame(1, /*silent=*/true);
        } else {
            breath.setFrame(breathFrames, /*silent=*/true);
            play(heartbeat);
        }
        breath.resume();
    }

    void flickerOff() {
        // About half the time nothing is hidden, so the torch stays lit through this pause as well
        // and the flicker is uneven.
        if (randomInRange(0, 100) > 50) {
            prop("torchFlicker").hide();
            prop("dictaphoneTakenTorchOff").hide();
        }
        after(randomInRange(50ms, 200ms), [this] { flickerOn(); });
    }

    void flickerOn() {
        prop("torchFlicker").show();
        after(randomInRange(50ms, 200ms), [this] { flickerOff(); });
        // Checked at each flicker, since this prop belongs to the room only after the dictaphone
        // has gone.
        if (hasPickedUp("dictaphone")) prop("dictaphoneTakenTorchOff").show();
    }
};

/// Pell's torch, laid to point at his dictaphone, and failing.
class Torch : public StageScript {
public:
    void onBuild() override {
        enterArea("area5", BackTo{"area5-mainRoom"});
        onClick("dictaphoneItem", [this] { takeDictaphone(); });
        // Starts the switching, and also clears the dictaphone away when it was taken on an
        // earlier visit.
        switchOff();
    }

private:
    static constexpr double clickVolume = 0.025;

    void takeDictaphone() {
        // A repeated click must not pick it up twice.
        if (hasPickedUp("dictaphone")) return;
        hideDictaphone();
        pickUp("dictaphone");
    }

    void hideDictaphone() {
        for (const char* id : {"dictaphone", "dictaphoneTorchFlicker", "dictaphoneItem"}) {
            prop(id).hide();
        }
    }

    void switchOff() {
        if (hasPickedUp("dictaphone")) hideDictaphone();
        prop("torchFlicker").hide();
        prop("dictaphoneTorchFlicker").hide();
        click("area5-torchOff");
        after(randomInRange(250ms, 750ms), [this] { switchOn(); });
    }

    void switchOn() {
        const bool isTaken = hasPickedUp("dictaphone");
        if (isTaken) hideDictaphone();
        prop("torchFlicker").show();
        // The dictaphone's lit picture follows the torch, but only while the dictaphone still lies
        // there.
        prop("dictaphoneTorchFlicker").setVisible(!isTaken);
        click("area5-torchOn");
        after(randomInRange(250ms, 750ms), [this] { switchOff(); });
    }

    static void click(std::string_view sound) {
        // The pitch varies from 0.8 to 1.2, so repeated clicks differ.
        play(sound, {.volume = clickVolume, .pitch = randomInRange(80, 120) / 100.0});
    }
};

} // namespace game::area5
