#pragma once

#include "game/scripts/puzzle.h"
#include "game/stages/area1/corridor/flags.h"

namespace game::area1 {

/// The lock of the wardroom door: fifteen rune keys that stay on once pressed, until pressed
/// again. The door opens when the six runes that the punched card bares on the window, and no
/// others, are on.
class RuneKeypad : public Puzzle {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1-corridor"});
        showRunes(get(currentRunes));
        onClick("rune", [this](const Prop& rune) { press(rune.index()); });
    }

private:
    using Runes = std::array<bool, 15>;
    /// ᚢ ᚱ, ᚲ ᚺ, ᛒ ᛗ: the second and fifth of the top row, and so on.
    static constexpr Runes target{false, true,  false, false, true, true, false, false,
                                  true,  false, false, false, true, true, false};

    void press(int key) {
        if (isSet(doorUnlocked) || key < 1 || key > static_cast<int>(target.size())) return;
        Runes runes = get(currentRunes);
        runes[key - 1] = !runes[key - 1];
        set(currentRunes, runes);
        if (runes == target) unlock();
        showRunes(runes);
        play("generic-beep");
    }

    void unlock() {
        drop("punchCard");
        set(doorUnlocked);
        succeed({.sound = "generic-accessGranted", .then = [this] {
                     props("rune").setLit(true);
                     after(500ms, [this] {
                         play("generic-doorUnlock");
                         after(500ms, [] {
                             play("generic-doorOpen");
                             changeStage("area1-corridor");
                         });
                     });
                 }});
    }

    void showRunes(const Runes& runes) {
        for (Prop& rune : props("rune")) {
            const int key = rune.index();
            rune.setLit(key >= 1 && key <= static_cast<int>(runes.size()) && runes[key - 1]);
        }
    }
};

} // namespace game::area1
