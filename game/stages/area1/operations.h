/*
 * Draws the room from the flags that its machines' close-ups share with it, once, when the stage
 * is built. After that only the timed parts go on: the pulsing message, the blinking lights and
 * the shark, whose two animations start each other in turn. The one flag set here is
 * introLineSaid, though the shark's place is also moved on, and the corridor reads that to time
 * its own pass.
 */
#pragma once

#include "game/scripts/capsule.h"
#include "game/scripts/lamps.h"
#include "game/scripts/shark.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area1/computerTable/computer/flags.h"
#include "game/stages/area1/computerTable/screen_text.h"
#include "game/stages/area1/floorHatch/keypad/flags.h"
#include "game/stages/area1/punchMachine/flags.h"
#include "game/stages/area1/sliderPuzzle/flags.h"

namespace game::area1 {

/// Operations. Its machines are seen from afar, as they were left in their close-ups; the shark
/// passes one window and then the other, and then the corridor's.
class Operations : public StageScript {
public:
    void onBuild() override {
        enterArea("area1", BackTo{"area0"});
        // The fit applies only with the dyslexic font on: a label of size 10 becomes 7, and its y
        // falls by 0.1.
        showDigits(props("number"), {.scale = 0.7, .raise = 0.1});
        showPunchMachine();
        showCapsule();
        prop("hatchOpen").setVisible(isSet(hatchUnlocked));
        showSliderBox();
        showScreen();
        startShark();
        // The codes belong to the menu screen, so on another screen they are hidden even for
        // drives that hold a disk.
        showDiskCodes(props("code"), isMenuShowing());
        blinkBatteryLight(stage());
        showNotes();
        onClick("hatch", [] {
            changeStage(isSet(hatchUnlocked) ? "area1-floorHatch-open" : "area1-floorHatch");
        });
    }

private:
    static constexpr Flag<bool> introLineSaid{"area1", "introLineSaid"};
    /// The alpha of a message at the dim end of its pulse, which still takes a click.
    static constexpr double faded = 0.01;

    // Both tests are needed, as the stored screen counts only while somebody is logged in.
    static bool isMenuShowing() { return isSet(loggedIn) && get(currentScreen) == "menu"; }

    // The messages follow the card: none inserted asks for one, a generated card asks to be taken,
    // and an inserted card neither generated nor recycled asks to be recycled. Inserted and
    // recycled, it brings up the timetable with its dots.
    void showPunchMachine() {
        const bool isInserted = isSet(cardInserted);
        prop("punchCardInserted").setVisible(isInserted);
        fadeInAndOut(prop("insertPunchCard"));
        prop("insertPunchCard").setVisible(!isInserted);
        prop("pleaseTakeCard").setVisible(isInserted && isSet(cardGenerated));
        prop("recyclePunchCard")
            .setVisible(isInserted && !isSet(cardGenerated) && !isSet(cardRecycled));

        const bool isPunching = isInserted && isSet(cardRecycled);
        prop("timetable").setVisible(isPunching);
        const CardSlots slots = get(cardSlots);
        for (Prop& dot : props("dot")) {
            dot.setVisible(isPunching);
            dot.markAsScenery();
            // isPunched checks the range, so a dot whose index matches no slot is simply unlit.
            dot.setLit(isPunched(slots, dot.index()));
        }
    }

    /// The message pulses for as long as the stage stands, whether it is shown or not.
    void fadeInAndOut(Prop& message) { fade(message, faded); }

    // Each call runs one leg and its end starts the other, without a stop. From 0.01 the next
    // alpha is 1, and from 1 it is 0.01 again; a leg takes 250 ms of delay and 500 ms of fading,
    // so a whole pulse lasts 1.5 s. The exact comparison with 1 holds because only these two
    // values are passed in.
    void fade(Prop& message, double alpha) {
        const double next = alpha == 1 ? faded : 1;
        tween(message,
              {.time = 500ms, .delay = 250ms, .alpha = alpha, .onComplete = [=, this, &message] {
                   fade(message, next);
               }});
    }

    // All four props are hidden first, so nothing is left showing when the capsule is not at
    // station A.
    void showCapsule() {
        props("capsule").hide();
        props("glowsticks").hide();
        prop("capsuleFlashing").hide();
        prop("glowsticksFlashing").hide();
        Capsule& capsule = script<Capsule>();
        if (!capsule.isAt("a")) return;
        prop(capsule.areGlowsticksInCapsule() ? "glowsticks" : "capsule").show();
        blink(stage(), [this](bool isLit) {
            // Asked again at each blink, so the flashing picture follows the glowsticks if they
            // change while the stage stands.
            const bool withGlowsticks = script<Capsule>().areGlowsticksInCapsule();
            prop("capsuleFlashing").setVisible(isLit && !withGlowsticks);
            prop("glowsticksFlashing").setVisible(isLit && withGlowsticks);
        });
    }

    void showSliderBox() {
        const bool isOpen = isSet(sliderComplete);
        prop("sliderBoxOpen").setVisible(isOpen);
        prop("sliderBoxPunchcard").setVisible(isOpen && !hasPickedUp("punchCard"));
    }

    void showScreen() {
        const std::string screen = isSet(loggedIn) ? get(currentScreen) : "";
        prop("screenMenu").setVisible(screen == "menu");
        prop("screenNotes").setVisible(screen == "notes");
        prop("screenSchedule").setVisible(screen == "workSchedule");
    }

    void showNotes() {
        const bool isShowing = isSet(loggedIn) && get(currentScreen) == "notes";
        prop("notes").setVisible(isShowing);
        // The state is set only while the notes are on the screen, with note 1 as the fallback.
        if (isShowing) prop<States>("notes").setState(get(currentNoteIndex, 1));
    }

    /// The first window's pass, then the second's after a wait, and then the corridor's turn.
    void startShark() {
        auto& first = prop<Animation>("shark1");
        auto& second = prop<Animation>("shark2");
        first.stop();
        second.stop();
        // The two handlers keep the circuit going: the first window's pass ends, 5 to 10 s go by,
        // the second's runs, 7 to 10 s go by, and the first starts again. They only react to a
        // pass that has ended, so the timers below must start one.
        second.onEnded([this, &first, &second] {
            second.stop();
            second.hide();
            after(randomInRange(7000ms, 10000ms), [this, &first] {
                script<Shark>().setCurrentLocation(1);
                swim(first);
            });
        });
        first.onEnded([this, &first, &second] {
            first.stop();
            first.hide();
            after(randomInRange(5000ms, 10000ms), [this, &second] {
                script<Shark>().nextLocation();
                swim(second);
            });
        });

        // The place kept by the Shark script decides which window begins. At the corridor's turn,
        // place 3, no timer starts here, and a pass in the corridor moves the place on.
        const int place = script<Shark>().getCurrentLocation();
        if (place == 2) {
            after(randomInRange(3000ms, 6000ms), [&second] { second.resume(); });
        } else if (place == 1) {
            Duration wait = randomInRange(1000ms, 3000ms);
            if (!isSet(introLineSaid)) {
                // On the first visit the shark comes at 0.5 s, ahead of the spoken line at 1 s.
                // The flag is set together with the line, not before, so it stays unset until the
                // line is spoken.
                wait = 500ms;
                after(1000ms, [this] {
                    script<Tamsel>().sayLine("tamselArea1");
                    set(introLineSaid);
                });
            }
            // The place moves on as the pass starts, not when it ends, so a pass that the player
            // walks out on still counts.
            after(wait, [this, &first] {
                first.resume();
                script<Shark>().nextLocation();
            });
        }
    }

    static void swim(Animation& shark) {
        shark.show();
        shark.resume();
    }
};

} // namespace game::area1
