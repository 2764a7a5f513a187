#pragma once

#include "game/scripts/lamps.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area0/flags.h"
#include "game/stages/area0/levers/flags.h"
#include "game/stages/area1/computerTable/computer/flags.h"
#include "game/stages/area1/floorHatch/keypad/flags.h"

namespace game::area0 {

/// The dock lobby. The levers power its terminal, and the terminal opens its door.
class Lobby : public StageScript {
public:
    void onBuild() override {
        enterArea("area0");
        restoreScreen();
        restoreDoor();
        // The sign hangs on the slab, whose cut-out slides without it, so it goes as soon as the
        // door is released: the slide and Tamsel's line are beat enough to cover it.
        prop("keepOut").setVisible(!isSet(keepOutLineSaid) && !isSet(doorOpen));
        // The terminal still shows the code it took.
        props("codeLight").setVisible(isSet(doorOpen));
        prop("leverOn").setVisible(isSet(leverReplaced));
        prop("hatchOpen").setVisible(isSet(area1::hatchUnlocked));
        prop<States>("notes").setState(get(area1::currentNoteIndex, 1));
        prop("notes").setVisible(get(area1::currentScreen) == "notes");

        onClick("door", tryDoor);
        onClick("terminal", tryTerminal);
        onClick("keepOut", [this] { takeDownSign(); });
    }

private:
    static constexpr Flag<bool> keepOutLineSaid{"area0", "keepOutLineSaid"};
    static constexpr Flag<bool> doorFullyOpen{"area0", "doorFullyOpen"};

    void restoreScreen() {
        prop("screenOn").hide();
        if (!isSet(leversCompleted)) return;
        if (take(leversJustCompleted)) {
            flickerOn(stage(), shownWhenLit(props("screenOn")),
                      {.onLit = [] { play("area0-screenOn", {.volume = 0.5}); }});
        } else {
            prop("screenOn").show();
        }
    }

    void restoreDoor() {
        if (take(doorJustOpened)) {
            animateDoor();
            script<Tamsel>().solvePuzzle();
        } else if (isSet(doorOpen) || isSet(doorFullyOpen)) {
            // A door that was left while it slid has finished by now.
            set(doorFullyOpen);
            prop("doorClosed").hide();
        } else {
            return;
        }
        set(doorOpen);
        prop("door").setVerb("walkThrough");
    }

    void animateDoor() {
        play("area0-doorOpening");
        Prop& slab = prop("doorClosed");
        tween(slab, {.time = 4500ms,
                     .delay = 1500ms,
                     .y = -slab.getVisual()->contentHeight() / 4,
                     .onComplete = [] { set(doorFullyOpen); }});
    }

    static void tryDoor() {
        if (isSet(doorFullyOpen)) {
            leaveChapter(0, "area1");
        } else if (isSet(doorOpen)) {
            say("|I'm going to wait until the door has finished animating, I mean opening, until I "
                "walk through.|");
        } else {
            play("generic-doorLocked");
            say("|It's locked.|");
        }
    }

    static void tryTerminal() {
        if (isSet(leversCompleted)) {
            changeStage("area0-abcPuzzle");
        } else {
            say("|Don't ask me how I know but I don't think it has any power.|");
        }
    }

    void takeDownSign() {
        script<Tamsel>().sayLine("tamselKeepOut", {.force = true});
        prop("keepOut").hide();
        set(keepOutLineSaid);
    }
};

} // namespace game::area0
