/*
 * Builds the close-up from stored flags, sets its lamps beeping and starts the creatures behind
 * the glass. The creatures have no central loop: when an animation ends, its handler puts that
 * creature away and sets a random timer for the next swim. Flags shared by the handlers decide
 * whether a manta's end queues another manta.
 */
#pragma once

#include "game/scripts/control_panel_beeps.h"
#include "game/scripts/lamps.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area4/flags.h"

namespace game::area4 {

/// Pell's console under the bay windows. Its lamps chatter louder than they sound from the room,
/// and one switch silences every console in the station.
class ControlPanels : public StageScript {
public:
    void onBuild() override {
        enterArea("area4", BackTo{"area4"});
        script<Tamsel>().sayLine("area4-cutscene");
        props("button").setLit(false);
        for (Prop& lamp : props().with("isControl"))
            chatter(stage(), lamp, {.quietest = 80, .loudest = 120});
        prop("dictaphone").setVisible(isSet(dictaphonePlaced));
        startSwimmers();
        blinkBatteryLight(stage());
        lightWhileHeld("annoyingBeepsButton");
        onClick("annoyingBeepsButton", [] {
            // The new value is the opposite of the stored one: with the flag unset, silenced
            // becomes true, is stored, and picks the first text.
            const bool silenced = !isSet(ControlPanelBeeps::silenced);
            set(ControlPanelBeeps::silenced, silenced);
            play("area4-angryButtonOff");
            say(silenced ? "|Peace at last. Every panel in the station has stopped beeping.|"
                         : "|And the beeping's back. All of it.|");
        });
    }

private:
    // The shark and the two mantas share the panes: while the shark is out, the mantas wait for
    // it, and when it has gone one of them comes back.
    bool _sharkOut = false;
    bool _firstMantaOut = false;
    bool _secondMantaOut = false;

    // Everything starts hidden and stopped. One manta, chosen by a random draw, enters after 3 to
    // 6 seconds and the shark after 2 to 6, so either may come first.
    void startSwimmers() {
        for (const char* id : {"sharkAnim1", "mantaRayAnim1", "mantaRayAnim2"}) {
            auto& swimmer = prop<Animation>(id);
            swimmer.stop();
            swimmer.hide();
        }
        prop<Animation>("mantaRayAnim1").onEnded([this] { firstMantaGone(); });
        prop<Animation>("mantaRayAnim2").onEnded([this] { secondMantaGone(); });
        prop<Animation>("sharkAnim1").onEnded([this] { sharkGone(); });
        const char* firstManta = randomInRange(0, 100) > 50 ? "mantaRayAnim1" : "mantaRayAnim2";
        after(randomInRange(3000ms, 6000ms), [this, firstManta] { swim(firstManta); });
        after(randomInRange(2000ms, 6000ms), [this] { swim("sharkAnim1"); });
    }

    void swim(std::string_view id) {
        auto& swimmer = prop<Animation>(id);
        swimmer.show();
        swimmer.resume();
    }

    void putAway(std::string_view id) {
        auto& swimmer = prop<Animation>(id);
        swimmer.hide();
        swimmer.stop();
    }

    void firstMantaGone() {
        putAway("mantaRayAnim1");
        _firstMantaOut = false;
        // With the shark out no timer is set, and the mantas' chain is left for sharkGone to take
        // up.
        if (_sharkOut) return;
        after(randomInRange(7000ms, 10000ms), [this] {
            _firstMantaOut = true;
            swim("mantaRayAnim2");
        });
    }

    void secondMantaGone() {
        putAway("mantaRayAnim2");
        _secondMantaOut = false;
        if (_sharkOut) return;
        after(randomInRange(5000ms, 10000ms), [this] {
            _secondMantaOut = true;
            swim("mantaRayAnim1");
        });
    }

    void sharkGone() {
        // Cleared before the manta handlers are called below, because they return early while it
        // is set and would queue nothing.
        _sharkOut = false;
        putAway("sharkAnim1");
        if (!_firstMantaOut) {
            firstMantaGone();
        } else if (!_secondMantaOut) {
            secondMantaGone();
        }
        // The shark queues itself whatever the mantas do: gone at second 20, it returns between
        // seconds 27 and 30.
        after(randomInRange(7000ms, 10000ms), [this] {
            _sharkOut = true;
            swim("sharkAnim1");
        });
    }
};

} // namespace game::area4
