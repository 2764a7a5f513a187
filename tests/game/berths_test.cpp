/*
 * Plays the berths corridor and the rooms and puzzles behind it on the game's own stage data, with
 * only a few missing inventory items filled in. Tests are skipped while the data they look for is
 * not there. They move as a player would, by clicks on props and on the back button, or set a flag
 * directly to begin at a later point. An item or a solved lock is usually checked after the stage
 * is entered again, since the stage must then show it from the stored state.
 */
#include "engine/base/json.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/props/states.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace test {
namespace {

using adventure::zarn;
using engine::Json;

/// The keys and the camera, which other rooms give and which have no pictures of their own yet.
std::string withCarriedItems() {
    // Starts from the real inventory file and adds an item only where it has none, so a real entry
    // takes over as soon as it exists. The result is handed to the game as text in place of the
    // file.
    Json config = Json::parse(std::ifstream(sourceFolder() / "game/config/inventory.cfg"));
    for (const std::string id : {"key1", "key2", "key3", "key4", "cctvCamera"}) {
        if (!config["items"].contains(id)) config["items"][id] = {{"name", id}, {"frame", 1}};
    }
    return config.dump();
}

/// The berths corridor and its close-ups as their rendered data has them.
class Berths : public testing::Test, public TestGame {
protected:
    // The changed inventory has to go in with the constructor, as part of what the game is started
    // with.
    Berths() : TestGame({.resources = {{"game/config/inventory.cfg", withCarriedItems()}}}) {}

    void SetUp() override {
        // A skip in `SetUp` keeps the test's body from running at all.
        if (!std::filesystem::exists(sourceFolder() / "game/stages/area3/corridor/stage.cfg")) {
            GTEST_SKIP() << "the corridor has not been rendered yet";
        }
    }

    /// Whether a stage of the berths has its rendered data yet; each test skips until its have.
    static bool isRendered(std::initializer_list<std::string_view> folders) {
        // One missing folder is enough for a no. The names are relative to the corridor's folder,
        // so "bedroom/bed" stands for a stage within a stage.
        for (const std::string_view folder : folders) {
            const auto path = sourceFolder() / "game/stages/area3/corridor" / folder / "stage.cfg";
            if (!std::filesystem::exists(path)) return false;
        }
        return true;
    }

    static adventure::Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static bool isShown(std::string_view id) { return stage().getProp(id).isVisible(); }
    // Gives the flag's value as JSON text, so a set boolean is compared with "true" in quotes.
    static std::string flag(std::string_view key) {
        return engine::json::write(zarn->flags().getJson({.name = key}));
    }
    /// Takes the item from the inventory bar and lays it on a prop, as a player does.
    void use(std::string_view item, std::string_view on) {
        // The item is given here too, so a test need not find it first, but the stage with the
        // prop must already be open. The waits make one call take about 3.7 seconds of game time.
        play(fmt::format("give {}\nwait 3100\nclick hud:inventory-closed\nwait 500\n"
                         "click item:{}\nclick prop:{}\nwait 100",
                         item, item, on));
    }
};

TEST_F(Berths, EachKeyOpensItsOwnPadlockAndTheFourGiveTheWheel) {
    play("goto area3-corridor");
    EXPECT_TRUE(isShown("lockBox") && !isShown("boxOpen") && !isShown("wheel"));
    play("click prop:lockBox");
    // Opens three of the four, out of order, to show that the order does not matter and that three
    // are not enough.
    for (const int number : {3, 1, 4}) {
        use(fmt::format("key{}", number), fmt::format("padlock{}", number));
        play("wait 600");
        EXPECT_FALSE(isShown(fmt::format("padlock{}", number)));
    }
    EXPECT_TRUE(isShown("padlock2") && isShown("lockBox"));
    // The last key is laid on the box and not on its padlock, which must work as well.
    use("key2", "lockBox");
    play("wait 1200");
    EXPECT_TRUE(isShown("boxOpen") && isShown("wheel") && !isShown("lockBox"));
    // Enters the corridor again, so that the missing wheel is read from what was stored and not
    // just left hidden by the click.
    play("click prop:wheel\nwait 500\ngoto area3-corridor");
    EXPECT_TRUE(isShown("boxOpen") && !isShown("wheel"));
}

TEST_F(Berths, TheDoorsLeadOnOnlyOnceTheirLocksAreOpen) {
    if (!isRendered({"cogPuzzle", "cryptexLock", "perspectivePuzzle"}))
        GTEST_SKIP() << "not rendered yet";
    play("goto area3-corridor");
    EXPECT_FALSE(isShown("bedroomDoorOpen") || isShown("otherDoorOpen"));
    // The shut door must not lead anywhere, so the stage is still the corridor.
    play("click prop:bedroomDoor\nwait 200\nexpect stage area3-corridor");
    play("click prop:cogPuzzle\nsettle\nexpect stage area3-corridor-cogPuzzle");
    play("click hud:back\nsettle\nclick prop:cryptexLock\nsettle");
    play("expect stage area3-corridor-cryptexLock\nclick hud:back\nsettle");
    play("click prop:perspectivePuzzle\nsettle\nexpect stage area3-corridor-perspectivePuzzle");
    // Each door has a flag of its own: the cog puzzle's opens the bedroom, the cryptex's the other
    // door. They are set from within a close-up, so the `goto` enters the corridor anew.
    play("set game-stages-area3-corridor-cogPuzzleComplete true\n"
         "set game-stages-area3-corridor-cryptexPuzzleComplete true\ngoto area3-corridor");
    EXPECT_TRUE(isShown("bedroomDoorOpen") && isShown("otherDoorOpen"));
    // A lock that has swung away with its door no longer answers where it hung.
    EXPECT_FALSE(isShown("cogPuzzle") || isShown("cryptexLock"));
}

TEST_F(Berths, TheCryptexDialsTurnThroughTheirEightSymbolsAndOpenOnTheWord) {
    play("goto area3-corridor-cryptexLock");
    const auto dials = stage().getProps("symbol");
    ASSERT_EQ(dials.size(), 8U);
    for (int dial = 1; dial <= 8; ++dial) {
        // Each dial has exactly eight states, named "1" to "8". Counting them and looking up each
        // name together rules out both a gap and an extra one.
        auto& states = stage().getProps("symbol").withIndex(dial).as<adventure::States>();
        EXPECT_EQ(states.countStates(), 8) << "dial " << dial;
        for (int symbol = 1; symbol <= 8; ++symbol) {
            EXPECT_TRUE(states.getStates().contains(std::to_string(symbol))) << dial << symbol;
        }
    }
    const std::array<int, 8> word{6, 3, 8, 1, 5, 2, 7, 4};
    for (int dial = 1; dial <= 8; ++dial) {
        // The first dial starts at 5, one step before its 6, and the others already stand on their
        // symbols: dial 4 gets `word[3]`, which is 1. A single click then completes the word.
        const int before = dial == 1 ? 5 : word[static_cast<std::size_t>(dial - 1)];
        play(fmt::format("set game-stages-area3-corridor-cryptexLock-symbol{} {}", dial, before));
    }
    // The dials take their stored symbols as the stage is entered, so it has to be entered again
    // after the flags are set.
    play("goto area3-corridor-cryptexLock\nclick prop:symbol[index=1]");
    EXPECT_EQ(flag("game-stages-area3-corridor-cryptexPuzzleComplete"), "true");
    play("wait 1500\nsettle\nexpect stage area3-corridor");
}

TEST_F(Berths, TheFloatsStartWhereTheCogsLeaveThemAndTheMobilesOrderOpensTheDoor) {
    if (!isRendered({"cogPuzzle"})) GTEST_SKIP() << "not rendered yet";
    play("goto area3-corridor-cogPuzzle");
    const auto height = [](int slot) {
        return stage().getProps("slider").withIndex(slot).getVisual()->y;
    };
    // Read before the first press, as the lift below is measured from here.
    const std::array<double, 3> start{height(1), height(2), height(3)};
    // The level shape lifts each float from its resting place to 11 above the middle.
    play("click prop:button[index=6]\nwait 1700");
    for (int slot = 1; slot <= 3; ++slot) {
        // Heights grow downwards, so a lift lowers y. Rising by 81 to end 11 above the middle
        // means that each float rests 70 below it.
        EXPECT_NEAR(height(slot), start[static_cast<std::size_t>(slot - 1)] - 81, 1) << slot;
    }
    // The press of button 6 above comes before these six and must not spoil them. Each press gets
    // the same 1700 ms that the first needed for its floats to arrive.
    for (const int button : {4, 2, 6, 1, 5, 3}) {
        play(fmt::format("click prop:button[index={}]\nwait 1700", button));
    }
    EXPECT_EQ(flag("game-stages-area3-corridor-cogPuzzleComplete"), "true");
    play("wait 1500\nsettle\nexpect stage area3-corridor");
}

TEST_F(Berths, TheCameraGoesInTheGapFromEitherViewAndShowsFromTheCorridor) {
    if (!isRendered(
            {"perspectivePuzzle", "perspectivePuzzle/higher", "perspectivePuzzle/higher/camera"}))
        GTEST_SKIP() << "not rendered yet";
    play("goto area3-corridor-perspectivePuzzle");
    EXPECT_FALSE(isShown("camera"));
    play("click prop:gap\nsettle\nexpect stage area3-corridor-perspectivePuzzle-higher");
    use("cctvCamera", "gapBracket");
    // Laying the camera on the bracket leads straight to its close-up, without another click.
    play("settle\nexpect stage area3-corridor-perspectivePuzzle-higher-camera");
    EXPECT_EQ(flag("game-stages-area3-corridor-cameraPlaced"), "true");
    // From the close-up, back leads to the first view and not to the higher one, and the camera
    // has to be seen from there as well.
    play("click hud:back\nsettle\nexpect stage area3-corridor-perspectivePuzzle");
    EXPECT_TRUE(isShown("camera"));
    play("goto area3-corridor");
    EXPECT_TRUE(isShown("camera"));
}

TEST_F(Berths, TheBathroomGivesItsWashingLineAndTheSpannerThatServedAsATap) {
    if (!isRendered({"rightRoom", "rightRoom/bath"})) GTEST_SKIP() << "not rendered yet";
    play("set game-stages-area3-corridor-cryptexPuzzleComplete true\ngoto area3-corridor");
    play("click prop:otherDoor\nsettle\nexpect stage area3-corridor-rightRoom");
    // The corridor's room is entered again, so the wire must be gone for good and not just for
    // this visit. The spanner below is checked in the same way.
    play("click prop:wire\nwait 500\ngoto area3-corridor-rightRoom");
    EXPECT_FALSE(isShown("wire"));
    play("click prop:bath\nsettle\nexpect stage area3-corridor-rightRoom-bath");
    play("click prop:spanner\nwait 500\ngoto area3-corridor-rightRoom-bath");
    EXPECT_FALSE(isShown("spanner"));
    play("click hud:back\nsettle\nexpect stage area3-corridor-rightRoom");
    play("click hud:back\nsettle\nexpect stage area3-corridor");
}

TEST_F(Berths, TheBunkRoomLeadsToEachBunkTheMuralAndTheTubes) {
    if (!isRendered({"bedroom", "bedroom/bed", "bedroom/topBunk", "bedroom/topBunk/book",
                     "bedroom/paint", "bedroom/zodiacPuzzle"}))
        GTEST_SKIP() << "not rendered yet";
    play("set game-stages-area3-corridor-cogPuzzleComplete true\ngoto area3-corridor");
    play("click prop:bedroomDoor\nsettle\nexpect stage area3-corridor-bedroom");
    // Pairs the prop to click with the stage it leads to. Each round ends back in the bunk room,
    // where the next prop is.
    for (const auto& [way, stageName] : std::vector<std::pair<std::string, std::string>>{
             {"bed", "area3-corridor-bedroom-bed"},
             {"topBunk", "area3-corridor-bedroom-topBunk"},
             {"paint", "area3-corridor-bedroom-paint"},
             {"zodiacPuzzle", "area3-corridor-bedroom-zodiacPuzzle"}}) {
        play(fmt::format("click prop:{}\nsettle\nexpect stage {}", way, stageName));
        play("click hud:back\nsettle\nexpect stage area3-corridor-bedroom");
    }
    // Back from the book leads to the top bunk, where the key is then taken.
    play("goto area3-corridor-bedroom-topBunk\nclick prop:book\nsettle");
    play("expect stage area3-corridor-bedroom-topBunk-book\nclick hud:back\nsettle");
    play("click prop:key\nwait 500\ngoto area3-corridor-bedroom-topBunk");
    EXPECT_FALSE(isShown("key"));
}

TEST_F(Berths, TheTubesOpenTheHatchOnTheirLinesAndItsWireCanBeTaken) {
    if (!isRendered({"bedroom", "bedroom/zodiacPuzzle"})) GTEST_SKIP() << "not rendered yet";
    // Sets the seven tubes so that one press of the seventh completes the answer. The list is
    // stored before the stage is entered, so that the tubes start from it.
    play("set game-stages-area3-corridor-bedroom-currentScales [5,2,7,4,1,6,1]\n"
         "goto area3-corridor-bedroom-zodiacPuzzle");
    EXPECT_FALSE(isShown("hatchOpenWireLights") || isShown("hatchOpenWireNoLights"));
    // Gives the tubes four seconds before the flag and the open hatch are checked.
    play("click prop:tube[index=7]\nwait 4000");
    EXPECT_EQ(flag("game-stages-area3-corridor-bedroom-zodiacPuzzle-hatchUnlocked"), "true");
    EXPECT_TRUE(isShown("hatchOpenWireLights"));
    play("click prop:hatchOpenWireLights\nwait 500");
    // Taking the wire swaps one picture of the open hatch for another, so the hatch stays open
    // without it.
    EXPECT_TRUE(isShown("hatchOpenLights") && !isShown("hatchOpenWireLights"));
    play("goto area3-corridor-bedroom");
    // The bunk room shows the same hatch and must know that the wire has gone.
    EXPECT_TRUE(isShown("hatchOpenNoLights"));
}

/// Seen across the bunk room, the open hatch leads up to the tubes, where its wire is taken; it
/// gives nothing from there, and stays in the picture.
TEST_F(Berths, TheOpenHatchSeenFromTheRoomLeadsToTheTubes) {
    // Opens the hatch by its flag alone, so its wire is still in place.
    play("set game-stages-area3-corridor-bedroom-zodiacPuzzle-hatchUnlocked true\n"
         "goto area3-corridor-bedroom");
    // Asserted, because the click that follows needs this picture to be there.
    ASSERT_TRUE(isShown("hatchOpenWireLights"));
    play(
        "click prop:hatchOpenWireLights\nsettle\nexpect stage area3-corridor-bedroom-zodiacPuzzle");
    // The picture has the same name as the one that gives the wire among the tubes, so the click
    // here must only lead there and leave `wire8` untaken.
    EXPECT_FALSE(zarn->inventory().hasItemBeenPickedUp("wire8"));
    play("click hud:back\nsettle\nexpect stage area3-corridor-bedroom");
    EXPECT_TRUE(isShown("hatchOpenWireLights"));
}

} // namespace
} // namespace test
