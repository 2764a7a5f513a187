#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/area3/corridor/flags.h"

#include <algorithm>
#include <array>

namespace game::area3 {

/// The corridor of the quarters: the bunk-room door, the bathroom door, and the lock box with a
/// padlock for each of the four keys, which holds the valve wheel.
class QuartersCorridor : public StageScript {
public:
    void onBuild() override {
        const bool fromTube = cameFrom("area3-pneumaticTubeF");
        enterArea("area3", BackTo{fromTube ? "area3-pneumaticTubeF" : "area3"});
        prop("camera").setVisible(isSet(cameraPlaced));
        prop("wheel").hide();
        showDoor("bedroomDoor", isSet(cogPuzzleComplete));
        showDoor("otherDoor", isSet(cryptexPuzzleComplete));
        // Each lock swings away with its open door, and leaves nothing to work where it hung.
        prop("cogPuzzle").setVisible(!isSet(cogPuzzleComplete));
        prop("cryptexLock").setVisible(!isSet(cryptexPuzzleComplete));
        for (int number = 1; number <= padlockCount; ++number) {
            if (isUnlocked(number)) padlock(number).hide();
        }
        if (isBoxOpen()) {
            prop("lockBox").hide();
            prop("wheel").setVisible(!hasPickedUp("wheel"));
        } else {
            prop("boxOpen").hide();
        }

        onClick("bedroomDoor", [] {
            enterIfOpen(isSet(cogPuzzleComplete), "area3-corridor-bedroom",
                        "|It's locked of course.|");
        });
        onClick("otherDoor", [] {
            enterIfOpen(isSet(cryptexPuzzleComplete), "area3-corridor-rightRoom",
                        "|It's locked, like they always are.|");
        });
        onClick("lockBox", [] {
            if (isBoxOpen()) return;
            play("generic-doorLocked");
            say("|It's clearly locked.|");
        });
    }

    bool onItemUse(std::string_view item, Prop& target, const PointerInput&) override {
        if (!target.is("lockBox") && !target.getID().starts_with("padlock")) return false;
        const int number = keyNumber(item);
        if (number == 0) return false;
        unlock(number);
        drop(item);
        return true;
    }

private:
    static constexpr int padlockCount = 4;
    /// The padlock that each key opens, by the mark stamped on both: a pillow, a joystick, a pool
    /// ball and a pot.
    static constexpr std::array<std::string_view, padlockCount> keys{"key1", "key2", "key3",
                                                                     "key4"};
    static constexpr std::array<Flag<bool>, padlockCount> unlocked{{
        {"area3-corridor", "padlock1Unlocked"},
        {"area3-corridor", "padlock2Unlocked"},
        {"area3-corridor", "padlock3Unlocked"},
        {"area3-corridor", "padlock4Unlocked"},
    }};
    static constexpr Flag<bool> lockBoxOpen{"area3-corridor", "lockBoxOpen"};

    /// From 1; 0 for anything that is not one of the four keys.
    static int keyNumber(std::string_view item) {
        const auto found = std::ranges::find(keys, item);
        return found == keys.end() ? 0 : static_cast<int>(found - keys.begin()) + 1;
    }
    static bool isUnlocked(int number) {
        return isSet(unlocked[static_cast<std::size_t>(number - 1)]);
    }
    static bool isBoxOpen() {
        for (int number = 1; number <= padlockCount; ++number) {
            if (!isUnlocked(number)) return false;
        }
        return true;
    }
    Prop& padlock(int number) const { return prop("padlock" + std::to_string(number)); }

    void showDoor(std::string_view door, bool isOpen) {
        prop(door).setVerb(isOpen ? "walkThrough" : "open");
        if (!isOpen) prop(std::string(door) + "Open").hide();
    }

    static void enterIfOpen(bool isOpen, std::string_view room, std::string_view locked) {
        if (isOpen) return changeStage(room);
        play("generic-doorLocked");
        say(locked);
    }

    void unlock(int number) {
        set(unlocked[static_cast<std::size_t>(number - 1)]);
        after(500ms, [this, number] {
            play("area3-padlockUnlock");
            padlock(number).hide();
        });
        play("generic-keyInsert");
        if (!isBoxOpen()) return;
        prop("lockBox").hide();
        set(lockBoxOpen);
        after(1000ms, [this] {
            script<Tamsel>().solvePuzzle();
            play("area3-lockBoxOpen");
            prop("boxOpen").show();
            prop("wheel").show();
        });
    }
};

} // namespace game::area3
