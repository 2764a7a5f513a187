/*
 * Plays area3 and its close-ups against the stage files in the source folder. Most tests set flags
 * or items, go to a stage by name, click through a puzzle and then check which props are visible
 * and what has been picked up. Solutions come from the game's tables or from names in the data, so
 * that clues and locks are held to each other. The last test walks the folders instead, and so
 * takes in new close-ups without being told of them.
 */
#include "engine/base/json.h"
#include "game/stages/area3/poolTable/puzzle/flags.h"
#include "game/stages/area4/wirePuzzle/wiring.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace test {
namespace {

using adventure::zarn;

/// The quarters' mess and its close-ups as their rendered data has them, rather than on stand-in
/// squares.
class Mess : public testing::Test, public TestGame {
protected:
    // Looks the stage up on each call, as a goto replaces the current one; a reference kept across
    // a goto should not be relied on.
    static adventure::Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static bool isShown(std::string_view id) { return stage().getProp(id).isVisible(); }
    static bool hasPickedUp(std::string_view item) {
        return zarn->inventory().hasItemBeenPickedUp(item);
    }
    // Tells whether a stage's data exists, so that a test can skip rather than fail without it.
    static bool isRendered(std::string_view folder) {
        return std::filesystem::exists(sourceFolder() / "game/stages" / folder / "stage.cfg");
    }
};

// Looks at the mess twice: first untouched, then with the flags that the corridor, the arcade
// cabinet and the cupboard set. The second goto is needed for the stage to take up the new flags.
TEST_F(Mess, ShowsTheDoorsTheMonitorAndTheGalleyAsTheRestOfTheAreaLeftThem) {
    play("goto area3");
    EXPECT_TRUE(isShown("insertCoin") && !isShown("tapToBegin"));
    EXPECT_FALSE(isShown("leftDoorOpen") || isShown("rightDoorOpen"));
    EXPECT_FALSE(isShown("off") || isShown("perspectiveClue") || isShown("arcadeHatchLit"));

    play(R"(set game-stages-area3-corridor-cogPuzzleComplete true
            set game-stages-area3-corridor-cryptexPuzzleComplete true
            set game-stages-area3-corridor-cameraPlaced true
            set game-stages-area3-tokenInserted true
            set game-stages-area3-kitchen-cupboard-currentSequence [false,true,false,false,true,false,true,false,false,true]
            goto area3)");
    EXPECT_TRUE(isShown("leftDoorOpen") && isShown("rightDoorOpen"));
    EXPECT_TRUE(isShown("perspectiveClue") && !isShown("off"));
    EXPECT_TRUE(isShown("tapToBegin") && !isShown("insertCoin"));
    // The switches count from 1 and the sequence from 0. The true entries are the second, fifth,
    // seventh and tenth, hence the indices 2, 5, 7 and 10.
    for (const int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        EXPECT_EQ(stage().getProps("switch").withIndex(index).isLit(),
                  index == 2 || index == 5 || index == 7 || index == 10)
            << "switch " << index;
    }
}

// Only the station named by the flag shows the capsule: f lights tubeFCapsule and leaves
// tubeECapsule hidden.
TEST_F(Mess, ACapsuleSentDownShowsAtItsStationAndTheLadderLeadsBackUp) {
    play("set capsuleLocation \"f\"\ngoto area3");
    EXPECT_TRUE(isShown("tubeFCapsule") && !isShown("tubeECapsule"));
    play("click prop:ladder\nsettle\nexpect stage area1");
}

// Sets every face to its wanted shapes, after which the box opens by itself and the view moves
// back to the puzzle.
TEST_F(Mess, ThePoolBoxOpensOnTheBallsThatTouchTheCushionWithEachFacesDiamonds) {
    for (const game::area3::BoxFace& face : game::area3::boxFaces) {
        play(fmt::format("goto area3-poolTable-puzzle-{}", face.name));
        for (const std::string_view shape : face.wanted) {
            // An empty entry is a place on the face with no shape to click.
            if (shape.empty()) continue;
            play(fmt::format("click prop:shape[shape={}][state=on]\nwait 300", shape));
        }
    }
    play("wait 1000\nsettle\nexpect stage area3-poolTable-puzzle");
    EXPECT_TRUE(isShown("boxOpen") && isShown("key") && !isShown("closedBox"));
    for (adventure::Prop& shape : stage().getProps("shape")) {
        const std::string side = shape.property("cylinder").text();
        const auto& wanted = game::area3::boxFace(side).wanted;
        const bool isWanted =
            std::ranges::find(wanted, shape.property("shape").text()) != wanted.end();
        // Each shape has an "on" and an "off" picture, and just one of them should show. A wanted
        // shape shows its "on" and hides its "off"; an unwanted one does the reverse.
        EXPECT_EQ(shape.isVisible(), isWanted == (shape.property("state").text() == "on"))
            << side << " " << shape.property("shape").text();
    }
    // The key is gone but the box stays open, also when seen from the table.
    play("click prop:key\nsettle\ngoto area3-poolTable");
    EXPECT_TRUE(hasPickedUp("key3"));
    EXPECT_TRUE(isShown("boxOpen"));
}

/// The switches are told apart by the foods that they are named for, as the player tells them
/// apart by the pictures over them.
TEST_F(Mess, TheCupboardOpensOnTheFoodsThatNobodyRefusesAndGivesItsThreeThings) {
    if (!isRendered("area3/kitchen/cupboard/open")) GTEST_SKIP() << "the cupboard is not rendered";
    play("goto area3-kitchen-cupboard");
    std::vector<int> pot;
    for (adventure::Prop& lever : stage().getProps("switch")) {
        for (const std::string_view food : {"bread", "carrot", "potato", "onion"}) {
            if (lever.getName().find(food) != std::string::npos) pot.push_back(lever.index());
        }
    }
    // Fewer than four would mean a food with no switch, and more a food that fits several, so the
    // clicks below would not be the solution.
    ASSERT_EQ(pot.size(), 4U);
    for (const int index : pot) play(fmt::format("click prop:switch[index={}]", index));
    play("wait 1500\nsettle\nexpect stage area3-kitchen-cupboard-open");
    // The waits let each thing finish its way into the inventory before the next click.
    play("click prop:key\nwait 3100\nclick prop:glowsticks\nwait 3100\nclick prop:wire\nwait 3100");
    EXPECT_TRUE(hasPickedUp("key4") && hasPickedUp("glowsticks") && hasPickedUp("wire3"));

    play("goto area3-kitchen");
    for (adventure::Prop& lever : stage().getProps("switch")) {
        // The switches seen from the kitchen have to mirror those set in the cupboard: lit for the
        // four foods and dark for the rest.
        EXPECT_EQ(lever.isLit(), std::ranges::count(pot, lever.index()) == 1) << lever.index();
    }
    play("click prop:cabinet\nsettle\nexpect stage area3-kitchen-cupboard-open");
}

// Uses the token on the cabinet as seen from the mess, without going up to it first. The flag is
// set at once, and the screen's stage follows after the wait.
TEST_F(Mess, TheCabinetTakesItsTokenFromAcrossTheRoomToo) {
    play("give token\nwait 3100\ngoto area3\nsettle\nclick hud:inventory-closed\nwait 500");
    play("click item:token\nclick prop:arcadeCabinet");
    play("expect flag game-stages-area3-tokenInserted true\nwait 3000\nsettle");
    play("expect stage area3-arcadeCabinet-screen");
    EXPECT_FALSE(zarn->inventory().isItemCurrentlyHeld("token"));
}

/// What each wire's sleeve looks like, as the plan outside window F paints it.
const std::map<std::string, std::string> wireBySleeve{{"spots", "red"},
                                                      {"bands", "blue"},
                                                      {"zigzag", "pink"},
                                                      {"chequers", "brown"},
                                                      {"stripe", "indigo"}};

// Reads the plan from the window's data, wires the airlock by it and asks the game's own rule
// whether the door has power. It fails if the picture and the puzzle drift apart.
TEST_F(Mess, ThePlanThatTheGlowsticksLightOutsideWindowFPowersTheAirlock) {
    const auto data = engine::Json::parse(
        std::ifstream(sourceFolder() / "game/stages/area3/pneumaticTubeF/stage.cfg"));
    engine::Json plan;
    for (const auto& prop : data["props"]) {
        if (prop["id"] == "windowAnimGlowsticks") plan = prop["plan"];
    }
    // A plan that was not found is null and has size 0, so it stops here as well.
    ASSERT_EQ(plan.size(), 2U) << "two rows of sleeves";
    // The first six holders keep their starting wires; the plan fills in only those after them.
    game::area4::Wiring wiring = game::area4::startingWiring();
    std::size_t holder = 6; // The airlock counts from the seventh holder.
    for (const auto& row : plan) {
        std::string sleeves = row;
        for (std::size_t start = 0; start <= sleeves.size();) {
            // Without a further dash, find gives npos and min turns that into the end of the text.
            // In "spots-bands" the first end is 5 and the next 11; start then becomes 12, past the
            // size of 11, and the loop stops.
            const std::size_t end = std::min(sleeves.find('-', start), sleeves.size());
            const std::string sleeve = sleeves.substr(start, end - start);
            ASSERT_TRUE(wireBySleeve.contains(sleeve)) << sleeve;
            // Sleeves are turned into wire names with a 1 at the end, so "spots" becomes "red1".
            wiring.at(holder++).wire = wireBySleeve.at(sleeve) + "1";
            start = end + 1;
        }
    }
    // Twelve sleeves take the count from 6 to 18; any other number means that the plan does not
    // fit the airlock.
    EXPECT_EQ(holder, 18U);
    EXPECT_TRUE(game::area4::powersTheDoor(wiring));
}

// The same window has two captions: the lit plan two seconds after the lever, while the glowsticks
// pass, and the dark plate twelve seconds later.
TEST_F(Mess, WindowFIsDescribedAsItIsDrawnWhileTheGlowsticksGoPast) {
    play(R"(set capsuleLocation "f"
            set glowsticksInCapsule true
            goto area3-pneumaticTubeF
            settle
            click prop:lever
            wait 2000
            click prop:windowF
            expect caption "The glow lights the plate beyond the window: the airlock's wiring plan, in luminous paint."
            wait 12000
            click prop:windowF
            expect caption "A window onto the tube to E, and a black plate beyond it. Dark as a pocket.")");
}

/// Every close-up of the quarters offers the way back, to a stage that is there; only the mess
/// itself, which its ladder leaves, has none.
TEST_F(Mess, EveryCloseUpHasAWayBack) {
    const std::filesystem::path stages = sourceFolder() / "game/stages";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stages / "area3")) {
        if (entry.path().filename() != "stage.cfg") continue;
        // Turns a folder into its stage name: area3/kitchen/cupboard becomes
        // area3-kitchen-cupboard. The generic form has forward slashes on every platform, which
        // the replacement relies on.
        std::string name =
            std::filesystem::relative(entry.path().parent_path(), stages).generic_string();
        std::ranges::replace(name, '/', '-');
        play("goto " + name);
        const auto& back = zarn->theatre().getPreviousStageName();
        if (name == "area3") {
            EXPECT_FALSE(back.has_value());
            continue;
        }
        ASSERT_TRUE(back.has_value()) << name;
        // A name alone proves little, so it is turned back into a folder and its stage.cfg looked
        // for.
        EXPECT_TRUE(
            std::filesystem::exists(stages / zarn->theatre().getStagePath(*back) / "stage.cfg"))
            << name << " goes back to " << *back;
    }
}

} // namespace
} // namespace test
