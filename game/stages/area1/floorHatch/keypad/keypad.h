/*
 * Collects the pressed digits in one string and judges it as soon as it is as long as the code,
 * with no key to confirm. The verdict replaces the digits after half a second, and after a full
 * second the sound plays and the entry is cleared. With the hatch unlocked, clearing also moves on
 * to the open hatch.
 */
#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/area1/floorHatch/keypad/flags.h"

#include <string>

namespace game::area1 {

/// The keypad of the floor hatch, which wants the twelve digits of the seabed survey.
class HatchKeypad : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1-floorHatch"});
        props("button").setLit(false);
        showEntry();
        lightWhileHeld("button");
        onClick("button", [this](const Prop& key) {
            if (_isJudging) return;
            play("generic-beep");
            press(key.property("value").text());
        });
    }

private:
    /// The survey's six slices in the order that joins the seabed up, read from the left.
    static constexpr std::string_view code = "730591482617";

    void press(const std::string& value) {
        if (value == "reset") return clear();
        _entry += value;
        if (_entry.size() == code.size()) judge();
        showEntry();
    }

    void judge() {
        // Blocks every key, reset included, until clear() runs. The verdict is written into _entry
        // itself, so a press in that second would otherwise be added to the word.
        _isJudging = true;
        const bool isRight = _entry == code;
        // The flag is set before the timers start, so the unlocking does not wait for the message
        // or the sound.
        if (isRight) {
            set(hatchUnlocked);
            script<Tamsel>().solvePuzzle();
        }
        after(500ms, [this, isRight] {
            _entry = translate(isRight ? "|VALID|" : "|INVALID|");
            showEntry();
        });
        after(1000ms, [this, isRight] {
            if (isRight) {
                play("generic-accessGranted");
                play("area1-hatchUnlock");
            } else {
                play("generic-accessDenied");
            }
            clear();
        });
    }

    // The reset key comes here too, so on a keypad already unlocked it leads straight to the open
    // hatch.
    void clear() {
        _isJudging = false;
        _entry.clear();
        if (isSet(hatchUnlocked)) {
            changeStage("area1-floorHatch-open");
            play("area1-hatchOpen");
        }
        showEntry();
    }

    void showEntry() { prop<Label>("output").setText(_entry); }

    std::string _entry;
    bool _isJudging = false;
};

} // namespace game::area1
