/*
 * Plays the fourth area's stage scripts on small made-up stages and checks what the player would
 * see, hear and carry. A fixture first writes its stages with `addStage`, then rewrites their
 * `stage.cfg` where a script needs further keys, and enters the stage last, so that the edit is in
 * place when the stage loads. The tests drive the game with lines of `play` text and let game time
 * pass, then read back props, captions, sounds and flags. Flags and inventory outlive a change of
 * stage, so rounds that share one game put flags back and go elsewhere before they enter again.
 */
#include "engine/base/json.h"
#include "game/scripts/capsule.h"
#include "game/stages/area4/alien/flags.h"
#include "game/stages/area4/letterPuzzle/puzzle/spinners.h"
#include "game/stages/area4/sliderPuzzle/sea_chest.h"
#include "tests/game/scripts/script_rig.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/props/animation.h"
#include "zarn/props/label.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>

namespace test {
namespace {

using adventure::zarn;
using engine::Json;

/// The lab with every prop that its script reads, as squares and half-second animations.
class Lab : public testing::Test, public ScriptRig {
protected:
    // Plays `setup` before the `goto`, so that its flags and items are already there when the
    // stage is entered. A test may call this again in the same game, as long as it has gone
    // elsewhere first; flags set earlier still hold then.
    void visit(std::string_view setup = {}) {
        // A name given twice makes two props with one id, as with the two buttons and the four
        // controls.
        addStage("area4", {"stage", "capsule"},
                 {"capsule",
                  "glowsticks",
                  "glow",
                  "button",
                  "button",
                  "cupboardOpen",
                  "doorOnline",
                  "doorOfflineGlow",
                  "doorOpen",
                  "hatchOpen",
                  "hatchOpenGlowsticks",
                  "jarOpen",
                  "jarEmpty",
                  "dictaphone",
                  "lightFlicker",
                  "batteryLight",
                  "batteryLight",
                  "sliderPuzzle",
                  "control",
                  "control",
                  "control",
                  "control"},
                 {"alien", "sharkAnim1", "sharkAnim2", "mantaRaysAnim2", "mantaRayAnim1",
                  "mantaRayAnim2"});
        const std::string file = "game/stages/area4/stage.cfg";
        Json data = Json::parse(resources.read(file));
        // Marks the four controls in the written file, which has to happen before the `goto` below
        // loads it.
        for (Json& prop : data["props"]) {
            if (prop["id"] == "control") prop["isControl"] = true;
        }
        resources.write(file, data.dump());
        play(std::string(setup));
        play("goto area4\nwait 50");
    }

    static double alpha(std::string_view id) { return stage().getProp(id).getAlpha(); }
    // Counts visible props among those that share the id, so for "control" the answer runs from 0
    // to 4.
    static int countShown(std::string_view id) {
        return stage().getProps(id).where(std::mem_fn(&adventure::Prop::isVisible)).size();
    }
};

TEST_F(Lab, TheInnerDoorShowsItsPowerOnlyWhileItIsShut) {
    struct Case {
        const char* flags;
        bool isOpen, isOnline, isBlinking;
    };
    // The last row sets both flags: an open door hides the power sign even though the power is on.
    for (const auto& [flags, isOpen, isOnline, isBlinking] : {
             Case{"", false, false, true},
             Case{"set game-stages-area4-door-doorOnline true", false, true, false},
             Case{"set game-stages-area4-door-doorOpen true", true, false, false},
             Case{"set game-stages-area4-door-doorOpen true\n"
                  "set game-stages-area4-door-doorOnline true",
                  true, false, false},
         }) {
        SCOPED_TRACE(flags);
        // One game serves all four rows, so the flags of the row before have to be cleared. Going
        // elsewhere first makes the next `goto` a fresh entry.
        play("goto elsewhere\nset game-stages-area4-door-doorOpen false\n"
             "set game-stages-area4-door-doorOnline false");
        visit(flags);
        EXPECT_EQ(isShown("doorOpen"), isOpen);
        EXPECT_EQ(isShown("doorOnline"), isOnline);
        EXPECT_EQ(isShown("doorOfflineGlow"), isBlinking);
        // Only the first row, shut and without power, has a blink to time.
        if (!isBlinking) continue;
        // Lit for a second with its warning, then dark for a second.
        wait(1000ms);
        // `visit` ends with a 50 ms wait, so the two samples fall a little after a whole second,
        // not on the moment of the change.
        EXPECT_EQ(alpha("doorOfflineGlow"), 1);
        EXPECT_TRUE(isPlaying("area4-doorOffline"));
        wait(1000ms);
        EXPECT_LT(alpha("doorOfflineGlow"), 0.05);
    }
}

TEST_F(Lab, TheHatchAndTheJarShowWhatTheirCloseUpsLeft) {
    struct Case {
        const char* flags;
        // The overlays that should be seen; those of `overlays` that are not named here must be
        // hidden.
        std::vector<std::string_view> shown;
    };
    const std::vector<std::string_view> overlays{"hatchOpen", "hatchOpenGlowsticks", "jarOpen",
                                                 "jarEmpty"};
    // Glowsticks placed under a shut hatch show nothing, and with the hatch open their picture
    // replaces the plain open one instead of joining it: the fourth row expects
    // `hatchOpenGlowsticks` alone.
    for (const auto& [flags, shown] : {
             Case{"", {}},
             Case{"set game-stages-area4-floorHatch-hatchOpen true", {"hatchOpen"}},
             Case{"set game-stages-area4-hatch-glowsticksPlaced true", {}},
             Case{"set game-stages-area4-floorHatch-hatchOpen true\n"
                  "set game-stages-area4-hatch-glowsticksPlaced true",
                  {"hatchOpenGlowsticks"}},
             Case{"set game-stages-area4-alien-jarOpen true", {"jarOpen"}},
             // Last, as Ossel once taken stays taken.
             Case{"set game-stages-area4-alien-jarOpen true\ngive alien", {"jarEmpty"}},
         }) {
        SCOPED_TRACE(flags);
        // Clears the three flags but not the inventory, which is why the row that gives an item
        // has to stay at the end.
        play("goto elsewhere\nset game-stages-area4-floorHatch-hatchOpen false\n"
             "set game-stages-area4-hatch-glowsticksPlaced false\n"
             "set game-stages-area4-alien-jarOpen false");
        visit(flags);
        // Walks all four overlays, not just the expected ones, so that a picture left showing by
        // mistake fails too.
        for (const std::string_view overlay : overlays)
            EXPECT_EQ(isShown(overlay), std::ranges::count(shown, overlay) == 1) << overlay;
        // Ossel is seen in his jar whether it is shut or open, and is missing only in the row
        // where he has been taken.
        EXPECT_EQ(isShown("alien"), std::ranges::count(shown, "jarEmpty") == 0);
    }
}

TEST_F(Lab, TheCapsuleBlinksAtStationGAndNowhereElse) {
    visit("set capsuleLocation \"g\"\nset glowsticksInCapsule true");
    EXPECT_TRUE(isShown("glowsticks"));
    EXPECT_FALSE(isShown("capsule"));
    int lit = 0;
    // Samples at 0, 500, 1000 and 1500 ms. Two lit out of four means that the glow is on for half
    // of the two seconds, wherever in its blink the count begins.
    for (int step = 0; step < 4; ++step, wait(500ms)) lit += isShown("glow") ? 1 : 0;
    EXPECT_EQ(lit, 2);

    // Changes only the station. `glowsticksInCapsule` is still true from the first visit, so the
    // place alone must hide all three props.
    play("goto elsewhere\nset capsuleLocation \"d\"");
    visit();
    for (int step = 0; step < 4; ++step, wait(500ms)) {
        EXPECT_FALSE(isShown("capsule") || isShown("glowsticks") || isShown("glow"));
    }
}

TEST_F(Lab, SilencedPanelsStillBlinkWithoutABeep) {
    visit("set controlPanelBeepNoisesDiabled true");
    // Collects the different numbers of lit lamps met over three seconds, 60 samples 50 ms apart.
    // Lamps that switched together would give just 0 and 4, two values; a third value shows that
    // they switch separately.
    std::set<int> shownCounts;
    for (int step = 0; step < 60; ++step, wait(50ms)) {
        shownCounts.insert(countShown("control"));
        // Checked at each sample, as a beep could start and end between two checks further apart.
        ASSERT_FALSE(isPlaying("area4-panelBeep"));
    }
    EXPECT_GT(shownCounts.size(), 2u) << "the lamps go on and off of their own accord";
    // Compares the button found by id with the second of the pair, so that the darkness checked
    // next holds for both.
    EXPECT_EQ(alpha("button"), stage().getProps("button")[1].getAlpha());
    EXPECT_LT(alpha("button"), 0.05) << "the panel's buttons are lit only in their close-up";
}

TEST_F(Lab, OneCreatureOfEachCyclePassesAtATimeAndEachHasItsTurn) {
    visit();
    // The two cycles run side by side: a shark and a ray may be on screen together, but no two
    // from the same list.
    const std::vector<std::vector<std::string>> cycles{
        {"sharkAnim1", "sharkAnim2", "mantaRaysAnim2"}, {"mantaRayAnim1", "mantaRayAnim2"}};
    std::set<std::string> seen;
    // 450 steps of 100 ms watch 45 seconds, long enough for the three creatures of the longer
    // cycle to come round.
    for (int step = 0; step < 450; ++step, wait(100ms)) {
        for (const auto& cycle : cycles) {
            int shown = 0;
            for (const std::string& id : cycle) {
                if (!isShown(id)) continue;
                ++shown;
                seen.insert(id);
            }
            ASSERT_LE(shown, 1) << "at " << step * 100 << " ms";
        }
    }
    // Three ids from the first cycle and two from the second. Without this count, a window that
    // stayed empty would pass the check above.
    EXPECT_EQ(seen.size(), 5u) << "each creature crosses within three waits of the first";
}

TEST_F(Lab, TheTubeOverheadFlickersInBursts) {
    visit();
    std::set<double> alphas;
    // Two seconds in steps of 10 ms, fine enough to catch short flashes. The set keeps each alpha
    // once.
    for (int step = 0; step < 200; ++step, wait(10ms)) alphas.insert(alpha("lightFlicker"));
    // Exact matches, so the script has to set these two values outright; a fade that merely passed
    // near them would not do.
    EXPECT_TRUE(alphas.contains(0.25));
    EXPECT_TRUE(alphas.contains(0.01));
}

} // namespace
} // namespace test

namespace test {
namespace {

/// The jar's lid, with its five rings, and the jar it opens.
class JarLock : public testing::Test, public ScriptRig {
protected:
    // Makes the jar's stage as well as the puzzle's, because opening the jar leads from one to the
    // other. The rings share an id, so they get indices 1 to 5 in file order, by which `sound`
    // picks the one to click.
    void SetUp() override {
        addStage("area4-alien", {"stage", "tamsel"}, {"lid", "open", "empty"}, {"alien"});
        addStage("area4-alien-puzzle", {"stage", "tamsel"},
                 {"ring", "ring", "ring", "ring", "ring"});
        const std::string file = "game/stages/area4/alien/puzzle/stage.cfg";
        Json data = Json::parse(resources.read(file));
        int index = 0;
        for (Json& prop : data["props"]) prop["index"] = ++index;
        resources.write(file, data.dump());
        play("goto area4-alien-puzzle");
    }

    /// Each note is the rings touched together, and a pause after it.
    void sound(std::initializer_list<std::initializer_list<int>> notes) {
        for (const auto& note : notes) {
            // The rings of one note are clicked with no wait between them. The 2100 ms that follow
            // are long enough to end the note, so the next click begins a new one.
            for (const int ring : note) play(fmt::format("click prop:ring[index={}]", ring));
            wait(2100ms);
        }
    }
    // An unset flag counts as shut.
    static bool isOpen() { return zarn->flags().get(game::area4::jarOpen).value_or(false); }
};

TEST_F(JarLock, TheCallOpensTheJarAfterAnyWrongNotesAndInAnyOrderWithinANote) {
    // Three notes bring no answer yet; the fourth, below, completes a call that can be judged.
    sound({{5}, {1, 2}, {3, 1}});
    EXPECT_EQ(caption(), "");
    sound({{5, 4, 2}});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(caption(), "Four notes, and the lid doesn't stir. Not the right ones, then.")
        << "a wrong call is answered";
    // These are the fifth and sixth notes. The last four are then 3+1, 5+4+2, 5 and 4+1+2, so half
    // of the wrong call serves as the start of the right one. The answer must look at the latest
    // four notes and not begin afresh after a refusal.
    sound({{5}, {4, 1, 2}});
    EXPECT_TRUE(isOpen()) << "the last four notes are the call";
    // No `goto` here: the puzzle itself takes the player back to the jar.
    play("wait 6000\nexpect stage area4-alien");
}

TEST_F(JarLock, ALateTouchJoinsTheEndingNoteAndItsOwnPauseAddsNoEmptyOne) {
    // Ring 3 touched twice in one note counts once, so this is the same note as 3+1 in the test
    // above.
    sound({{1, 3, 3}});
    // Rings 4 and 5, touched as the others come back, join ring 2's note.
    play("click prop:ring[index=2]\nwait 1700\nclick prop:ring[index=4]\nclick prop:ring[index=5]");
    // Rings 4 and 5 came 1700 ms after ring 2, before its note had ended. This wait closes the
    // joined note 2+4+5.
    wait(2100ms);
    sound({{5}});
    // Three notes so far: 1+3, 2+4+5 and 5. Had the late touches made a note of their own, or left
    // an empty one behind, the last four after the next note would no longer be the call.
    EXPECT_FALSE(isOpen());
    sound({{1, 2, 4}});
    EXPECT_TRUE(isOpen());
}

TEST_F(JarLock, OsselComesWithBothWiresOnceTheJarIsOpen) {
    // Tamsel has her say first.
    play("goto area4-alien\nsettle\nclick prop:alien\nwait 100");
    EXPECT_FALSE(zarn->inventory().hasItemBeenPickedUp("alien")) << "the jar is shut";
    EXPECT_TRUE(isPlaying("area4-alien"));

    // Sets the flag directly instead of sounding the call, then leaves and returns so that the
    // stage is entered with the jar open.
    play("set game-stages-area4-alien-jarOpen true\ngoto elsewhere\ngoto area4-alien\nwait 100");
    EXPECT_FALSE(isShown("lid") || isShown("empty"));
    play("click prop:alien\nwait 100");
    // One click has to yield all three items.
    play("expect item alien\nexpect item wire5\nexpect item wire6");
    EXPECT_FALSE(isPlaying("area4-alien"));
    EXPECT_TRUE(isShown("empty")) << "his glow goes with him";
    // A second visit shows that the taking is remembered and that his sound does not start again.
    play("goto elsewhere\ngoto area4-alien\nwait 100");
    EXPECT_FALSE(isShown("alien"));
    EXPECT_TRUE(isShown("empty"));
    EXPECT_FALSE(isPlaying("area4-alien"));
}

TEST_F(JarLock, EverySaveThatComesWithOsselHoldsBothHisWires) {
    // Both settings are on, so that the pickup leads to a save.
    for (const char* setting : {"autosaveEnabled", "autosaveOnItemPickup"}) {
        Pondrel::settings().set(setting, true);
    }
    // Lets the arrival run its course before the listener is added, so that the count covers only
    // saves begun after this.
    play("set game-stages-area4-alien-jarOpen true\ngoto area4-alien\nsettle\nwait 3000");
    int saves = 0;
    // Declared after `saves`, and so destroyed before the counter that the listener holds by
    // reference.
    engine::Owner owner;
    zarn->events().listen(owner, [&saves](const adventure::ZarnEvent& event) {
        if (event.kind != adventure::ZarnEvent::Kind::SaveBegan) return;
        ++saves;
        // Looks at the inventory at the moment a save begins. A check after the click would pass
        // even if the wires were added once the save had started, and such a save would hold Ossel
        // without them.
        for (const char* item : {"alien", "wire5", "wire6"}) {
            EXPECT_TRUE(zarn->inventory().hasItemBeenPickedUp(item)) << item << " at a save";
        }
    });
    play("click prop:alien\nwait 100\nexpect item alien");
    // Without a save the listener would check nothing and the test would pass empty.
    EXPECT_GT(saves, 0) << "the pickup is saved";
}

} // namespace
} // namespace test

namespace test {
namespace {

/// The lab's close-ups on stages of plain squares, with the data keys that their scripts read.
class LabCloseUps : public testing::Test, public ScriptRig {
protected:
    /// Rewrites each prop's record of a stage that `addStage` made.
    void edit(std::string_view stage, const std::function<void(Json&, int)>& change) {
        // Asks the theatre for the folder, as a stage's name and its path are written differently.
        // `change` gets each prop with its place in the file, counted from 0, and alters it in
        // place.
        const std::string file =
            "game/stages/" + zarn->theatre().getStagePath(std::string(stage)) + "/stage.cfg";
        Json data = Json::parse(resources.read(file));
        int place = 0;
        for (Json& prop : data["props"]) change(prop, place++);
        resources.write(file, data.dump());
    }
    static bool flag(std::string_view stage, std::string_view name) {
        return zarn->flags().get(adventure::Flag<bool>{stage, name}).value_or(false);
    }
};

TEST_F(LabCloseUps, TheCapsuleInTheHatchIsSeenOnlyByTheGlowsticksLight) {
    addStage("area4-floorHatch", {"stage"},
             {"button", "hatch", "dark", "glowsticks", "glowsticksAndCapsule"}, {"anim"});
    play("give glowsticks\ngoto area4-floorHatch\nwait 50");
    // `use` tells whether the item was accepted, and a refusal comes with the caption checked
    // next.
    EXPECT_FALSE(use("glowsticks")) << "the hatch is shut";
    EXPECT_EQ(caption(), "With the hatch closed I can't do anything with it.");

    play("click prop:button\nwait 1500");
    EXPECT_TRUE(flag("area4-floorHatch", "hatchOpen"));
    EXPECT_TRUE(isShown("dark"));
    EXPECT_FALSE(isShown("glowsticksAndCapsule"));

    EXPECT_TRUE(use("glowsticks"));
    EXPECT_TRUE(isShown("glowsticksAndCapsule"));
    EXPECT_FALSE(isShown("dark"));
    // Taken back before the capsule, they leave it in the dark, unseen and out of reach.
    play("click prop:glowsticks\nwait 50\nexpect item glowsticks");
    EXPECT_FALSE(isShown("glowsticksAndCapsule"));
    EXPECT_TRUE(isShown("dark"));

    EXPECT_TRUE(use("glowsticks"));
    // The glowsticks' picture, shown as they were taken back, has to fade first.
    play("wait 3000\nclick prop:glowsticksAndCapsule\nwait 50\nexpect item capsule");
    // On the way back in, the glowsticks still lie in the hatch, and the combined picture must not
    // return with them.
    play("goto elsewhere\ngoto area4-floorHatch\nwait 50");
    EXPECT_TRUE(isShown("glowsticks"));
    EXPECT_FALSE(isShown("glowsticksAndCapsule")) << "the capsule is taken for good";
}

TEST_F(LabCloseUps, TheChestOpensOnlyToTheWholeOrderAndSpringsBackFromAWrongOne) {
    addStage("area4-sliderPuzzle", {"stage", "tamsel"}, std::vector<std::string>(8, "slider"));
    addStage("area4-sliderPuzzle-open", {});
    // Places 0 to 7 become indices 1 to 8, turned in steps of 45 degrees round the circle. Slider
    // 3 is at place 2, so its rotation is 90, which the check below takes as pointing right.
    edit("area4-sliderPuzzle", [](Json& slider, int place) {
        slider["index"] = place + 1;
        slider["visual"]["rotation"] = place * 45;
    });
    play("goto area4-sliderPuzzle\nwait 50");
    const auto push = [this](int slider) {
        play(fmt::format("click prop:slider[index={}]\nwait 400", slider));
    };
    const adventure::Point start = stage().getProps("slider").withIndex(3).getPosition();
    push(3);
    const adventure::Point pushed = stage().getProps("slider").withIndex(3).getPosition();
    EXPECT_NEAR(pushed.x - start.x, 57, 0.5) << "slider 3 points to the right";
    EXPECT_NEAR(pushed.y, start.y, 0.5);
    push(3);
    EXPECT_EQ(stage().getProps("slider").withIndex(3).getPosition().x, pushed.x) << "in once";

    // With slider 3 already in, the order comes to 3, 1, 2, 4, 5, 6, 7, 8. The test relies on
    // `SeaChest::order` being a different one.
    for (const int slider : {1, 2, 4, 5, 6, 7}) push(slider);
    push(8);
    EXPECT_FALSE(flag("area4-sliderPuzzle", "boxOpen"));
    // With the 400 ms in `push`, this gives the sliders a second to spring back.
    play("wait 600");
    EXPECT_EQ(stage().getProps("slider").withIndex(3).getPosition().x, start.x) << "all back";

    // Takes the order from the game's own constant, so a new order needs no edit here. It also
    // shows that the wrong try left nothing behind.
    for (const int slider : game::area4::SeaChest::order) push(slider);
    EXPECT_TRUE(flag("area4-sliderPuzzle", "boxOpen"));
    play("wait 1200\nexpect stage area4-sliderPuzzle-open");
}

TEST_F(LabCloseUps, ACrosswordSquareStepsThroughTheAlphabetAndKeepsItsLetter) {
    addStage("area4-crosswordPuzzle-crossword", {"stage"}, {"cell", "cell", "redCell"});
    // The starting letters pick out the edges: a blank that should step to A, a Z that should
    // wrap, and a K in a square that is not clicked.
    edit("area4-crosswordPuzzle-crossword", [](Json& cell, int place) {
        cell["visual"]["type"] = "label";
        cell["visual"]["text"] = std::array{" ", "Z", "K"}[std::size_t(place)];
        cell["index"] = place + 1;
    });
    // Counts from 0, while the clicks use the index from 1: `letter(0)` reads the cell with index
    // 1.
    const auto letter = [](int place) {
        return stage().getProps("cell")[place].as<adventure::Label>().getText();
    };
    play("goto area4-crosswordPuzzle-crossword\nwait 50");
    play("click prop:cell[index=1]\nwait 50");
    EXPECT_EQ(letter(0), "A");
    play("click prop:cell[index=1]\nwait 50\nclick prop:cell[index=2]\nwait 50");
    EXPECT_EQ(letter(0), "B");
    EXPECT_EQ(letter(1), "A") << "Z goes round to A";

    // Comes back with another font setting on. The file still says blank and Z, so B and A can
    // only come from what was stored.
    Pondrel::settings().set("accessibilityOpenDyslexicFontEnabled", true);
    play("goto elsewhere\ngoto area4-crosswordPuzzle-crossword\nwait 50");
    EXPECT_EQ(letter(0), "B");
    EXPECT_EQ(letter(1), "A");
    EXPECT_EQ(stage().getProp("redCell").as<adventure::Label>().getText(), "K");
}

/// The cabinet's lock, with its seven pointers in a row in the order of the stations.
class CabinetLock : public LabCloseUps {
protected:
    void SetUp() override {
        addStage("area4-letterPuzzle", {"stage"}, {"open", "lock", "wires"});
        addStage(
            "area4-letterPuzzle-puzzle", {"stage", "tamsel", "capsule"},
            {"line", "spinner", "spinner", "spinner", "spinner", "spinner", "spinner", "spinner"});
        // The line is at place 0 and gets a direction only. That leaves places 1 to 7 for the
        // pointers, so index and letter run together: place 3 is index 3 and letter c.
        edit("area4-letterPuzzle-puzzle", [](Json& prop, int place) {
            if (place == 0) {
                prop["direction"] = "n";
                return;
            }
            prop["index"] = place;
            prop["letter"] = std::string(1, char('a' + place - 1));
        });
    }

    /// Each pointer's choice that names the station after its own on the route.
    static std::vector<int> route() {
        // Works the answer out from the capsule's route instead of writing it down. Every station
        // from a to g must have a next one, and it must be another of the seven, or the list would
        // come out shorter than the row of pointers.
        std::vector<int> choices;
        for (char letter = 'a'; letter <= 'g'; ++letter) {
            const std::string next(*game::Capsule::getNextLocation(std::string(1, letter)));
            // A pointer chooses among the six other stations, numbered from 1 in alphabetical
            // order with its own left out. For c, the choices are a=1, b=2, d=3, e=4, f=5, g=6, so
            // a next station of e would give 4.
            int choice = 0;
            for (char other = 'a'; other <= 'g'; ++other) {
                if (other == letter) continue;
                ++choice;
                if (std::string(1, other) == next) choices.push_back(choice);
            }
        }
        return choices;
    }
};

TEST_F(CabinetLock, NeverStartsSolvedAndOpensOnceWhenTheLastPointerComesRound) {
    // The number only counts the rounds. Clearing the stored choices makes the puzzle draw up a
    // new start in each of them.
    for (int seed = 0; seed < 20; ++seed) {
        play("set game-stages-area4-letterPuzzle-puzzle-currentRotations null\n"
             "goto elsewhere\ngoto area4-letterPuzzle-puzzle\nwait 50");
        EXPECT_NE(zarn->flags().get(game::area4::Spinners::currentRotations), route());
    }
    std::vector<int> oneShort = route();
    // Sets the third pointer one press before its answer. Choices run from 1 to 6 and wrap, so an
    // answer of 4 is stored as 3, and an answer of 1 as 6.
    oneShort[2] = oneShort[2] == 1 ? 6 : oneShort[2] - 1;
    play(fmt::format("set game-stages-area4-letterPuzzle-puzzle-currentRotations {}\n"
                     "goto elsewhere\ngoto area4-letterPuzzle-puzzle\nwait 50",
                     Json(oneShort).dump()));
    EXPECT_FALSE(flag("area4-letterPuzzle", "cabinetUnlocked"));
    // The second press comes 100 ms into the turn. If it counted, the pointer would end one past
    // its answer and the lock would stay shut.
    play("click prop:spinner[index=3]\nwait 100\nclick prop:spinner[index=3]\nwait 600");
    EXPECT_EQ(zarn->flags().get(game::area4::Spinners::currentRotations), route())
        << "a pointer mid-turn ignores a second press";
    EXPECT_TRUE(flag("area4-letterPuzzle", "cabinetUnlocked"));
    play("wait 1600\nexpect stage area4-letterPuzzle");
    play("wait 600");
    EXPECT_TRUE(isShown("open") && !isShown("lock"));
    // The cabinet's stage has cleared this flag by now, while `cabinetUnlocked` stays set, so the
    // next visit finds the door open after only 20 ms.
    EXPECT_FALSE(flag("area4-letterPuzzle", "cabinetJustUnlocked"));
    play("goto elsewhere\ngoto area4-letterPuzzle\nwait 20");
    EXPECT_TRUE(isShown("open")) << "and stands open from then on";
    EXPECT_FALSE(isShown("lock")) << "its lock swung away with the door";

    // Waits as long as a turn was given above, so a pointer that still moved would have changed
    // the stored choices.
    play("goto area4-letterPuzzle-puzzle\nclick prop:spinner[index=1]\nwait 600");
    EXPECT_EQ(zarn->flags().get(game::area4::Spinners::currentRotations), route())
        << "an open lock no longer turns";
}

TEST_F(CabinetLock, AStoredAnswerOpensTheCabinetAtTheNextVisit) {
    // As after leaving while the last pointer was still turning.
    play(fmt::format("set game-stages-area4-letterPuzzle-puzzle-currentRotations {}\n"
                     "goto area4-letterPuzzle-puzzle\nwait 1600",
                     Json(route()).dump()));
    EXPECT_TRUE(flag("area4-letterPuzzle", "cabinetUnlocked"));
    play("expect stage area4-letterPuzzle");
}

} // namespace
} // namespace test
