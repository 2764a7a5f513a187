/*
 * Draws the desk from flags shared with the computer's close-up: the screen that is up, the page
 * of the notes, and the disk in each drive. Putting a disk in or taking one out rewrites
 * currentDisks, redraws the drives and judges their order again. updateDrives reads the flags
 * itself, so it has to run after they are set. The cabinet stands apart and keeps its state in a
 * member.
 */
#pragma once

#include "game/scripts/lamps.h"
#include "game/stages/area1/computerTable/screen_text.h"
#include "game/stages/area1/floorHatch/keypad/flags.h"
#include "zarn/inventory/inventory.h"

#include <string>

namespace game::area1 {

/// Farrow's desk: the monitor from a little way off, six drives for the survey's disks, and a
/// cabinet with the PIN's clue in it.
class Desk : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1"});
        showDigits(props("number"), {.scale = 0.7, .raise = 2.5});
        prop("cabinetOpen").hide();
        showScreen();
        updateDrives();
        blinkBatteryLight(stage());
        onClick("cabinetDoor", [this](Prop& door) { openCabinet(door); });
        onClick("drive", [this](Prop& drive) { takeDisk(drive.index()); });
    }

    bool onItemUse(std::string_view item, Prop& target, const PointerInput&) override {
        if (!target.is("drive") || !item.starts_with("disk")) return false;
        insertDisk(std::string(item), target.index());
        return true;
    }

private:
    /// The survey's seabed joins up only in this order of disks, by drive from the left.
    static constexpr std::array<int, 6> requiredDisks{4, 1, 6, 2, 5, 3};
    static constexpr Flag<bool> correctDisksInserted{"area1-computerTable-computer",
                                                     "correctDisksInserted"};

    void showScreen() {
        const std::string screen = isSet(loggedIn) ? get(currentScreen) : "";
        prop("workSchedule").setVisible(screen == "workSchedule");
        prop("menu").setVisible(screen == "menu");
        prop("notes").setVisible(screen == "notes");
        if (screen == "notes") prop<States>("notes").setState(get(currentNoteIndex, 1));
    }

    void updateDrives() {
        const auto disks = get(currentDisks);
        showDiskCodes(props("code"), isSet(loggedIn) && get(currentScreen) == "menu");
        for (Prop& drive : props("drive")) {
            const bool isFull = diskIn(disks, drive.index()) != 0;
            props("floppy").withIndex(drive.index()).setVisible(isFull);
            drive.setName(isFull ? "|disk|" : "|drive|");
            drive.setVerb(isFull ? "pickUp" : "lookAt");
        }
    }

    static int diskIn(const std::array<int, 6>& disks, int drive) {
        // A drive out of range counts as empty, which also stops takeDisk before it writes to the
        // array.
        return drive >= 1 && drive <= int(disks.size()) ? disks[drive - 1] : 0;
    }

    void openCabinet(Prop& door) {
        // The first click only opens the door; the next one goes on to the clue.
        if (_isCabinetOpen) return changeStage("area1-computerTable-paperClue");
        _isCabinetOpen = true;
        door.setVerb("lookIn");
        play("area1-cabinetOpen");
        prop("cabinetOpen").show();
    }

    void takeDisk(int drive) {
        if (isSet(hatchUnlocked)) return;
        auto disks = get(currentDisks);
        const int disk = diskIn(disks, drive);
        if (disk == 0) return say("|It's empty. I guess I need to insert a disk?|");
        // The drive is emptied in the flags before the pick-up, which saves the game, so that no
        // save has the disk in both places.
        disks[drive - 1] = 0;
        set(currentDisks, disks);
        pickUp("disk" + std::to_string(disk));
        updateDrives();
        checkCurrentSequence();
    }

    void insertDisk(const std::string& item, int drive) {
        if (drive < 1 || drive > 6) return;
        auto disks = get(currentDisks);
        // Skips the prefix that onItemUse has checked, so "disk4" gives 4. A number must follow
        // it, as std::stoi throws without one.
        const int disk = std::stoi(item.substr(4));
        if (const int old = disks[drive - 1]; old != 0) giveBackQuietly(old);
        play("area1-insertDisk");
        disks[drive - 1] = disk;
        set(currentDisks, disks);
        // The disk codes show only on the menu, so a computer in use is switched to it before
        // updateDrives decides whether to show them.
        if (isSet(loggedIn)) {
            set(currentScreen, std::string("menu"));
            showScreen();
        }
        updateDrives();
        drop(item);
        checkCurrentSequence();
    }

    static void giveBackQuietly(int disk) {
        zarn->inventory().pickupItem("disk" + std::to_string(disk), {.silent = true});
    }

    // Stores false as well as true, so taking a disk out of a finished row undoes the result. All
    // six must match: disk 4 in drive 1, disk 1 in drive 2, and so on.
    static void checkCurrentSequence() {
        set(correctDisksInserted, get(currentDisks) == requiredDisks);
    }

    bool _isCabinetOpen = false;
};

} // namespace game::area1
