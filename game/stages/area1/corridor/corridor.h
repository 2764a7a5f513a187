#pragma once

#include "game/scripts/shark.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area1/corridor/card.h"
#include "game/stages/area1/corridor/walls.h"

namespace game::area1 {

/// The corridor seen from Operations. At its end the wardroom door, which the rune keypad beside
/// it opens; the runes over the door light with the keypad's; the card window shows the punch card
/// if it lies there; and the shark takes its turn at the porthole between its passes of
/// Operations' windows.
class Corridor : public CorridorWalls {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1"});
        showDoor();
        buildWalls();
        showRunes();
        showCardOnWindow(props("card"), props("piece"));
        startShark();
        onClick("door", [] {
            play("generic-doorLocked");
            say("|Locked. The keypad beside it has the say.|");
        });
        onClick("openDoor", [] { leaveChapter(1, "area2"); });
    }

private:
    static constexpr double litRune = 0.65;

    void showDoor() {
        const bool isOpen = isSet(doorUnlocked);
        prop("door").setVisible(!isOpen);
        prop("frontDoorClosed").setVisible(!isOpen);
        prop("openDoor").setVisible(isOpen);
        prop("open").setVisible(isOpen);
        prop("nicheTape").setVisible(isOpen && !hasPickedUp("vhsTape"));
    }

    void showRunes() {
        const auto runes = get(currentRunes);
        const bool isOpen = isSet(doorUnlocked);
        for (Prop& rune : props("rune")) {
            const int key = rune.index();
            const bool isOn = key >= 1 && key <= static_cast<int>(runes.size()) && runes[key - 1];
            if (isOpen || isOn) {
                rune.setAlpha(litRune);
            } else {
                rune.setLit(false);
            }
        }
    }

    /// The shark passes the porthole again and again for as long as the player stays. Each pass
    /// tells Operations to start with its first window.
    void startShark() {
        Animation& shark = prop<Animation>("shark");
        shark.stop();
        shark.hide();
        shark.onEnded([this, &shark] {
            shark.stop();
            shark.hide();
            after(randomInRange(1200ms, 9000ms), [this] { swim(false); });
        });
        const bool isDue = script<Shark>().getCurrentLocation() == sharksTurn;
        after(isDue ? randomInRange(3000ms, 6000ms) : randomInRange(1200ms, 9000ms),
              [this, isDue] { swim(isDue); });
    }

    void swim(bool wasDue) {
        Animation& shark = prop<Animation>("shark");
        shark.show();
        shark.resume();
        if (wasDue) {
            script<Shark>().nextLocation();
        } else {
            script<Shark>().setCurrentLocation(1);
        }
    }

    void cry() override {
        script<Tamsel>().getHurt();
        play("area1-zap", zapPitch());
    }

    /// The third place of the shark's circuit, after Operations' two windows.
    static constexpr int sharksTurn = 3;
};

/// The corridor seen from the wardroom door, with the bulkhead to Operations at its end.
class CorridorReverse : public CorridorWalls {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area2"});
        buildWalls();
    }

private:
    void cry() override {
        play("generic-ouch", zapPitch());
        play("area1-zap", zapPitch());
    }
};

} // namespace game::area1
