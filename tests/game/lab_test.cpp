/*
 * Plays the puzzles of area4 from start to finish against the stage files in the source folder.
 * The fixture starts a game whose inventory config has glowsticks added, and skips every test
 * unless all the stages it needs are there. The tests then send clicks and waits as script text,
 * and take the solutions from the game's own tables, such as SeaChest::order and RingLock::call,
 * so a changed solution is followed without editing the clicks. Results are read back as stage
 * names, held items, captions, flags and visible props.
 */
#include "engine/base/json.h"
#include "game/scripts/capsule.h"
#include "game/stages/area4/alien/puzzle/ring_lock.h"
#include "game/stages/area4/letterPuzzle/puzzle/spinners.h"
#include "game/stages/area4/sliderPuzzle/sea_chest.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace test {
namespace {

using adventure::zarn;
using engine::Json;

/// The Observation Lab and its close-ups as their rendered data has them, played with real clicks
/// from a state set up by hand, since the lab cannot yet be reached in play.
class ObservationLab : public testing::Test, public TestGame {
protected:
    // The patched config replaces the file's text for this game alone; the file on disk is only
    // read.
    ObservationLab() : TestGame({.resources = {{"game/config/inventory.cfg", items()}}}) {}

    /// The glowsticks come from the quarters, which may not have given them yet.
    static std::string items() {
        // Assigning to the key adds the glowsticks or overwrites an entry that is already there,
        // so the tests run the same either way.
        Json config = Json::parse(std::ifstream(sourceFolder() / "game/config/inventory.cfg"));
        config["items"]["glowsticks"] = {{"name", "glowsticks"}, {"frame", 1}};
        return config.dump();
    }

    // The empty name stands for area4 itself. The first missing stage.cfg skips the test, since
    // GTEST_SKIP returns from here and the test body is then not run.
    void SetUp() override {
        for (const char* stage : {"", "alien", "alien/puzzle", "sliderPuzzle", "sliderPuzzle/open",
                                  "floorHatch", "letterPuzzle", "letterPuzzle/puzzle",
                                  "crosswordPuzzle/desk", "crosswordPuzzle/crossword",
                                  "crosswordPuzzle/questionPanel", "tube", "tube/poster"}) {
            if (!std::filesystem::exists(sourceFolder() / "game/stages/area4" / stage /
                                         "stage.cfg")) {
                GTEST_SKIP() << "the lab and its close-ups have not all been rendered yet";
            }
        }
    }

    // Takes a folder path with slashes, such as "area4/sliderPuzzle", not the dashed stage name
    // that goto uses.
    static Json data(std::string_view stage) {
        return Json::parse(std::ifstream(sourceFolder() / "game/stages" / stage / "stage.cfg"));
    }
    // Returns copies in the order of the data, and an empty list if no prop has the id.
    static std::vector<Json> propsOf(const Json& stage, std::string_view id) {
        std::vector<Json> found;
        for (const Json& prop : stage["props"]) {
            if (prop["id"] == id) found.push_back(prop);
        }
        return found;
    }
};

// Checks the data without playing: the letters painted on the sliders, read in the order that
// opens the chest, have to give the words of the clue.
TEST_F(ObservationLab, TheChestsSlidersSpellWhatFarrowWishesAune) {
    std::map<int, char> letters;
    for (const Json& slider : propsOf(data("area4/sliderPuzzle"), "slider")) {
        const std::string name = slider["name"];
        // The letter is the last character but one of the slider's name, so a name ending in "W2"
        // would give W. A name of one character makes at() throw.
        letters[slider["index"]] = name.at(name.size() - 2);
    }
    std::string spelt;
    // An index with no slider adds a null character, so the comparison fails rather than passing
    // over the gap.
    for (const int slider : game::area4::SeaChest::order) spelt += letters[slider];
    EXPECT_EQ(spelt, "WARMTOES");
}

// Opens the chest by its own order, empties it, then goes out and in again: once solved, the
// close-up leads straight to the open chest.
TEST_F(ObservationLab, TheSeaChestOpensToWarmToesAndGivesTheSuitAndAWire) {
    play("goto area4\nsettle\nclick prop:sliderPuzzle\nsettle\nexpect stage area4-sliderPuzzle");
    for (const int slider : game::area4::SeaChest::order) {
        play(fmt::format("click prop:slider[index={}]\nwait 400", slider));
    }
    play("wait 1200\nsettle\nexpect stage area4-sliderPuzzle-open");
    play("click prop:wire\nwait 3000\nclick prop:divingSuit\nexpect item divingSuit\nexpect item "
         "wire4");
    play("click hud:back\nsettle\nexpect stage area4");
    play("click prop:sliderPuzzle\nsettle\nexpect stage area4-sliderPuzzle-open");
}

// The glowsticks are spent on the dark and come back: they are used from the inventory, the
// capsule is taken from beside them, and they are then picked up again by themselves.
TEST_F(ObservationLab, TheGlowsticksLightTheHatchAndTheSpareCapsuleInIt) {
    play(R"(give glowsticks
            goto area4
            settle
            click prop:floorHatch
            settle
            expect stage area4-floorHatch
            click prop:button
            wait 1500
            click hud:inventory-closed
            wait 500
            click item:glowsticks
            click prop:dark
            wait 200
            click prop:glowsticksAndCapsule
            expect item capsule
            wait 3000
            click prop:glowsticks
            expect item glowsticks)");
}

// Works out each spinner's goal from the capsule's route and clicks it round from wherever it
// starts, so the starting rotations may change without breaking the test.
TEST_F(ObservationLab, TheCabinetOpensWhenEachStationPointsWhereTheTubeSendsIt) {
    play("goto area4\nsettle\nclick prop:letterPuzzle\nsettle\nclick prop:lock\nsettle\n"
         "expect stage area4-letterPuzzle-puzzle");
    const auto& route = game::Capsule::getRoute();
    for (int index = 1; index <= 7; ++index) {
        const std::string letter(1, char('a' + index - 1));
        const std::string next(*game::Capsule::getNextLocation(letter));
        // A spinner's positions count the six other stations in alphabetical order from 1. For
        // station c sending to f, the letters a, b, d, e and f count up to 5, so the target is 5.
        int target = 0;
        for (char other = 'a'; other <= 'g'; ++other) {
            if (other == letter[0]) continue;
            ++target;
            if (std::string(1, other) == next) break;
        }
        // The flag holds the rotations from entry 0, while the spinners' index starts at 1.
        const int current = zarn->flags()
                                .get(game::area4::Spinners::currentRotations)
                                .value()[std::size_t(index - 1)];
        // Each click is taken as one step on a ring of six, and adding 6 keeps the difference from
        // going negative. From 5 to 2 takes (2 - 5 + 6) % 6 = 3 clicks; from 0 to 6 takes none, as
        // both are the same position.
        for (int turn = 0; turn < (target - current + 6) % 6; ++turn) {
            play(fmt::format("click prop:spinner[index={}]\nwait 600", index));
        }
    }
    // The loop above covers stations a to g, so a route of another length would leave it out of
    // step.
    EXPECT_EQ(route.size(), 7u);
    play("wait 2000\nsettle\nexpect stage area4-letterPuzzle\nwait 800\n"
         "click prop:wires\nexpect item wire1\nexpect item wire7");
}

// One flag has to govern the cabinet in four stages, each of which has its own name for the open
// picture.
TEST_F(ObservationLab, EveryViewOfTheCabinetShowsItShutUntilItsLockGivesAndOpenAfter) {
    struct View {
        const char* stage;
        const char* openCabinet;
    };
    const View views[] = {{"area4-letterPuzzle", "open"},
                          {"area4", "cupboardOpen"},
                          {"area4-alien", "cabinetOpen"},
                          {"area4-tube", "cabinetOpen"}};
    // Enters the stage anew each time, so that the props are set from the flag as it stands now.
    const auto isShownOpen = [this](const View& view) {
        play(fmt::format("goto {}\nsettle\nexpect stage {}", view.stage, view.stage));
        return zarn->theatre().getCurrentStage()->getProp(view.openCabinet).isVisible();
    };
    for (const View& view : views) EXPECT_FALSE(isShownOpen(view)) << view.stage;
    // As the lock leaves it when it gives.
    play("set game-stages-area4-letterPuzzle-cabinetUnlocked true");
    for (const View& view : views) EXPECT_TRUE(isShownOpen(view)) << view.stage;
}

// Visits both close-ups from the desk and checks that back returns to it from each.
TEST_F(ObservationLab, TheCrosswordDeskLeadsToTheGridAndTheQuestions) {
    play(R"(goto area4
            settle
            click prop:crosswordPuzzle
            settle
            expect stage area4-crosswordPuzzle-desk
            click prop:questionPanel
            settle
            click prop:button[index=4]
            click prop:questions
            expect caption "Coffee. Always coffee."
            click hud:back
            settle
            click prop:crossword
            settle
            expect stage area4-crosswordPuzzle-crossword
            click prop:cell[index=1]
            click hud:back
            settle
            expect stage area4-crosswordPuzzle-desk)");
    // One click on the cell with index 1 puts an A in the first entry of the saved letters.
    EXPECT_EQ(zarn->flags()
                  .get(adventure::Flag<std::vector<std::string>>{"area4-crosswordPuzzle-crossword",
                                                                 "currentLetters"})
                  .value()[0],
              "A");
}

// The rings of one note are clicked with no wait between them, so that they count together; the
// pause of 2100 ms then parts that note from the next.
TEST_F(ObservationLab, OsselsJarOpensToHisMothersCallAndHeComesWithHisWires) {
    play("goto area4\nsettle\nclick prop:jar\nsettle\nclick prop:puzzle\nsettle");
    for (const auto& note : game::area4::RingLock::call()) {
        for (const int ring : note) play(fmt::format("click prop:ring[index={}]", ring));
        play("wait 2100");
    }
    play("wait 6000\nsettle\nexpect stage area4-alien\nclick prop:alien\nwait 100");
    play("expect item alien\nexpect item wire5\nexpect item wire6");
}

// Back from the poster has to lead to the tube, one step up, and not out to the lab.
TEST_F(ObservationLab, StationGsPosterIsReadFromTheStationAndLeadsBackToIt) {
    play(R"(goto area4
            settle
            click prop:tube
            settle
            expect stage area4-tube
            click prop:poster
            settle
            expect stage area4-tube-poster
            click hud:back
            settle
            expect stage area4-tube)");
}

} // namespace
} // namespace test
