/*
 * Runs the close-up as two faces of one stage: the lock with its dials, and the screens behind it.
 * Clicks change saved flags, and updateVisuals or showScreen then redraws from them, so coming
 * back restores the same face. loggedIn picks the face, and currentScreen picks the screen behind
 * the lock. pinSolved outlives a logout, which spares the player a second solve.
 */
#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/area1/computerTable/screen_text.h"

#include <string>

namespace game::area1 {

/// Farrow's computer: a PIN of three dials, and then a menu of the schedule, her notes and the
/// survey that the disks in the drives make.
class Computer : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area1-computerTable"});
        showDigits(props("number"), {.scale = 0.8, .raise = 5});
        updateVisuals();

        for (std::string_view id : {"arrow", "button", "backButton", "leftButton", "rightButton"})
            lightWhileHeld(id);
        onClick("arrow", [this](Prop& arrow) { pressArrow(arrow); });
        onClick("screen", [this] { logIn(); });
        onClick("button", [this](Prop& button) { pressMenuButton(button); });
        onClick("workSchedule", [this] { beepAndShow("menu"); });
        onClick("backButton", [this] { beepAndShow("menu"); });
        onClick("notes", [this] { turnPage(1); });
        onClick("rightButton", [this] { turnPage(1); });
        onClick("leftButton", [this] { turnPage(-1); });
    }

private:
    static constexpr std::array<int, 3> pin{8, 3, 6};

    void pressArrow(const Prop& arrow) {
        if (isSet(pinSolved)) {
            logIn();
        } else if (!isSet(loggedIn)) {
            turnDial(arrow.index(), arrow.property("direction") == "up" ? 1 : -1);
        }
        play("generic-beep");
    }

    void turnDial(int place, int step) {
        if (place < 1 || place > 3) return;
        auto code = get(currentCode, firstCode);
        int& digit = code[place - 1];
        // Wraps within 1 to 9: up from 9 gives (8 + 1 + 9) % 9 + 1 = 1, and down from 1 gives (0 -
        // 1 + 9) % 9 + 1 = 9. The added 9 keeps the remainder from going negative.
        digit = (digit - 1 + step + 9) % 9 + 1;
        set(currentCode, code);
        updateVisuals();
        if (code != pin) return;
        script<Tamsel>().solvePuzzle();
        set(loggedIn);
        set(pinSolved);
        // The flags are already set, and only the redraw waits, so that the last digit is seen on
        // its dial before the menu replaces it.
        after(500ms, [this] {
            updateVisuals();
            play("generic-accessGranted");
        });
    }

    void logIn() {
        set(loggedIn);
        updateVisuals();
    }

    void pressMenuButton(const Prop& button) {
        const Property command = button.property("command");
        if (command == "notes") {
            showScreen("notes");
        } else if (command == "work") {
            showScreen("workSchedule");
        } else if (command == "exit") {
            set(loggedIn, false);
            updateVisuals();
        }
        play("generic-beep");
    }

    void beepAndShow(std::string screen) {
        showScreen(std::move(screen));
        play("generic-beep");
    }

    void turnPage(int step) {
        // At least 1, since the count is a divisor below. With four pages, going back from page 1
        // gives (0 - 1 + 4) % 4 + 1 = 4.
        const int count = std::max(prop<States>("notes").countStates(), 1);
        const int page = get(currentNoteIndex, 1);
        set(currentNoteIndex, (page - 1 + step + count) % count + 1);
        beepAndShow("notes");
    }

    // Clears most of both faces, then brings back the one that loggedIn calls for. The notes and
    // the back button are left to whichever branch runs.
    void updateVisuals() {
        for (std::string_view id : {"code", "menu", "workSchedule", "number", "arrow", "button",
                                    "screen", "leftButton", "rightButton"})
            props(id).hide();
        if (isSet(loggedIn)) {
            showScreen(get(currentScreen, "menu"));
        } else {
            props("arrow").setLit(false);
            props("number").show();
            props("arrow").show();
            for (std::string_view id : {"notes", "backButton", "rightButton", "leftButton"})
                prop(id).hide();
            prop("screen").setVisible(isSet(pinSolved));
        }
        showDigits(props("number"), {});
    }

    void showScreen(std::string screen) {
        // Any other name falls back to the menu, so the prop shown at the end is one of the three
        // screens. The name is then saved, and the desk reads it to show the same screen.
        if (screen != "workSchedule" && screen != "notes") screen = "menu";
        for (std::string_view id :
             {"leftButton", "rightButton", "backButton", "button", "menu", "workSchedule", "notes"})
            props(id).hide();
        const bool isMenu = screen == "menu";
        showDiskCodes(props("code"), isMenu);
        props("button").setVisible(isMenu);
        prop("backButton").setVisible(!isMenu);
        if (screen == "notes") {
            prop("leftButton").show();
            prop("rightButton").show();
            const int page = get(currentNoteIndex, 1);
            prop<States>("notes").setState(page);
            set(currentNoteIndex, page);
        }
        prop(screen).show();
        set(currentScreen, screen);
    }
};

} // namespace game::area1
