/*
 * Plays the corridor's puzzles with typed commands such as goto, click, give and set, then checks
 * props, flags, captions and the inventory. The static helpers read whichever stage is current
 * when they are called, so after a goto the same helper speaks of the new stage. What must outlast
 * a stage is checked by leaving it and coming back, and progress made elsewhere is put straight
 * into flags before the goto. The waits and settles let pickups, delayed flags and stage changes
 * finish before the next step.
 */
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/pointer_input.h"
#include "zarn/stage/stage.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using adventure::zarn;

/// The corridor between Operations and the wardroom, set up by short cuts until Operations itself
/// can be played through.
class Corridor : public testing::Test, public TestGame {
protected:
    Corridor() { play("give cameraAndPhotoAlbum"); }

    // Looked up afresh at each call, because the tests change stage between checks. A stage must
    // be current, as the result is dereferenced at once.
    static adventure::Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static bool isShown(std::string_view id) { return stage().getProp(id).isVisible(); }
    static adventure::PropList withIndex(std::string_view id, int index) {
        return stage().getProps(id).with("index", index);
    }
    // The indices come in the order in which the stage lists its props. ElementsAre compares in
    // order too, so the expected lists follow the stage and not the order of the presses.
    static std::vector<int> litIndices(std::string_view id) {
        std::vector<int> lit;
        for (const auto& prop : stage().getProps(id)) {
            if (prop.isVisible() && prop.isLit()) lit.push_back(prop.index());
        }
        return lit;
    }
    static bool holds(std::string_view item) { return zarn->inventory().isItemCurrentlyHeld(item); }

    /// A ring that a hook refused is still in hand.
    void use(std::string_view item, std::string_view target) {
        // The item may still be in hand from the last try, as when hook 1 refuses 4Keys and hook 3
        // is tried next. Otherwise the inventory is opened and given half a second before the item
        // is clicked.
        if (zarn->inventory().getCurrentlySelectedItemID() != item) {
            play(fmt::format("click hud:inventory-closed\nwait 500\nclick item:{}", item));
        }
        play(fmt::format("click {}", target));
    }
    /// The pickup's picture of the ring covers the board for a while.
    void takeOff(int count) {
        // The count picks the ring and also names the item: 4 clicks the ring of four and expects
        // 4Keys.
        play(fmt::format("click prop:keys[count={}]\nexpect item {}Keys\nwait 3100", count, count));
    }
    void press(std::string_view id, std::initializer_list<int> indices) {
        // Runes and lamps toggle, so an index that is already lit is put out by its press.
        for (const int index : indices) play(fmt::format("click prop:{}[index={}]", id, index));
    }
};

TEST_F(Corridor, TheRightSixRunesAndNoOthersOpenTheDoor) {
    play("give punchCard\ngoto area1-corridor-keypad");
    // These are the right six, 2, 5, 6, 9, 13 and 14, with rune 1 too many. The two seconds that
    // follow are longer than the 1.6 allowed below for the door to open, so a door that ignored
    // the extra rune would show itself.
    press("rune", {1, 2, 5, 6, 9, 13, 14});
    play("wait 2000\nexpect stage area1-corridor-keypad");
    EXPECT_THAT(litIndices("rune"), testing::ElementsAre(1, 2, 5, 6, 9, 13, 14));
    EXPECT_TRUE(holds("punchCard"));

    // The second press puts rune 1 out and leaves exactly the right six. The door needs no further
    // confirmation.
    press("rune", {1});
    play("expect flag game-stages-area1-corridor-doorUnlocked true");
    EXPECT_FALSE(holds("punchCard")) << "the card is not needed again";
    // Pressed after the flag is set but before the stage changes. It must neither stop the door
    // from opening nor light rune 3, which the last check of this test confirms.
    press("rune", {3});
    play("wait 1600\nsettle\nexpect stage area1-corridor");
    EXPECT_TRUE(isShown("openDoor") && isShown("open"));
    EXPECT_FALSE(isShown("door") || isShown("frontDoorClosed"));
    // With the door open every rune on the wall is at the lit strength of 0.65, not just the six
    // that were pressed.
    for (const auto& rune : stage().getProps("rune")) EXPECT_DOUBLE_EQ(rune.getAlpha(), 0.65);

    play("goto area1-corridor-keypad");
    EXPECT_THAT(litIndices("rune"), testing::ElementsAre(2, 5, 6, 9, 13, 14))
        << "a press after the door is open changes nothing";
}

TEST_F(Corridor, TheWallOverTheDoorRepeatsTheKeypad) {
    play("goto area1-corridor-keypad");
    press("rune", {4, 11});
    play("goto area1-corridor\ngoto area1-corridor-keypad");
    EXPECT_THAT(litIndices("rune"), testing::ElementsAre(4, 11)) << "the keypad keeps its runes";
    play("goto area1-corridor\nexpect stage area1-corridor");
    for (const auto& rune : stage().getProps("rune")) {
        // This view tells on from off by alpha: 0.65 for the two runes lit on the keypad and 0.01
        // for the rest.
        const bool isOn = rune.index() == 4 || rune.index() == 11;
        EXPECT_DOUBLE_EQ(rune.getAlpha(), isOn ? 0.65 : 0.01) << rune.index();
    }
    EXPECT_FALSE(isShown("openDoor"));
    play("click prop:door\nexpect stage area1-corridor");
    play("expect caption \"Locked. The keypad beside it has the say.\"");
}

TEST_F(Corridor, TheCardOnTheWindowShowsAGapForEveryPunchedSlot) {
    // The flag counts slots from zero and the pieces count from one. True stands at 1, 3, 6, 7, 16
    // and 19, so the gaps are pieces 2, 4, 7, 8, 17 and 20.
    play("set game-stages-area1-punchMachine-cardSlots "
         "[false,true,false,true,false,false,true,true,false,false,false,false,false,false,"
         "false,false,true,false,false,true,false]\n"
         "give punchCard\ngoto area1-corridor-window");
    EXPECT_FALSE(isShown("card"));
    use("punchCard", "prop:cardWindow");
    EXPECT_TRUE(isShown("card"));
    std::vector<int> gaps;
    for (const auto& piece : stage().getProps("piece")) {
        // A punched slot is a piece that is not lit.
        if (!piece.isLit()) gaps.push_back(piece.index());
    }
    EXPECT_THAT(gaps, testing::ElementsAre(2, 4, 7, 8, 17, 20));

    play("click prop:card\nexpect item punchCard");
    EXPECT_FALSE(isShown("card"));
    use("punchCard", "prop:cardWindow");
    // The flag is set while the card is on the window, and the stage is entered again. The click
    // that gave the card back a moment ago must now give nothing.
    play("set game-stages-area1-corridor-doorUnlocked true\ngoto area1-corridor-window");
    play("click prop:card");
    EXPECT_FALSE(holds("punchCard")) << "once the door is open the card stays on the window";
    play("goto area1-corridor");
    EXPECT_TRUE(isShown("card"));
}

TEST_F(Corridor, BothViewsShowWhatHasBeenOpenedAndTaken) {
    for (const char* view : {"area1-corridor", "area1-corridorReverse"}) {
        play(fmt::format("goto {}", view));
        EXPECT_TRUE(isShown("chain") && !isShown("cabinetOpen") && !isShown("panelOpen")) << view;
    }
    play("set game-stages-area1-corridor-keyBox-chainRemoved true\n"
         "set game-stages-area1-corridor-gridPuzzle-gridUnlocked true\n"
         "set game-stages-area1-corridor-doorUnlocked true");
    // Both views are entered again after the flags are set, and each must follow the same flags.
    for (const char* view : {"area1-corridor", "area1-corridorReverse"}) {
        play(fmt::format("goto {}", view));
        EXPECT_TRUE(!isShown("chain") && isShown("cabinetOpen") && isShown("panelOpen")) << view;
    }
    play("goto area1-corridor");
    EXPECT_TRUE(isShown("nicheTape"));
    play("give vhsTape\ngoto area1-corridor");
    EXPECT_FALSE(isShown("nicheTape")) << "the niche is empty once its tape is taken";
    EXPECT_TRUE(isShown("open"));
}

TEST_F(Corridor, TheChainRattlesUntilTheBoltCuttersCutIt) {
    // The cabinet leads to the locked close-up while the chain is on. Once it is cut, the same
    // click at the end of this test leads to the open key box.
    play("goto area1-corridor\nclick prop:cabinet\nsettle\nexpect stage "
         "area1-corridor-keyBox-locked");
    play("click prop:chain\nexpect stage area1-corridor-keyBox-locked");
    play("expect caption \"Chained and padlocked. This wants something with long handles.\"");
    // The bolt cutters lie in the wardroom, which is not in the game yet: the walkthrough brings
    // them. Here they are used on the chain as the inventory would use them.
    const adventure::PointerInput pointer{};
    bool isUsed = false;
    for (const auto& script : stage().getScripts()) {
        // Once one script has taken the item, the short circuit keeps the others from being asked.
        isUsed = isUsed || script->onItemUse("boltCutters", stage().getProp("chain"), pointer);
    }
    EXPECT_TRUE(isUsed);
    EXPECT_FALSE(isShown("chain"));
    // The chain is gone at once, but the move to the open box comes later and has to be waited
    // for.
    play("wait 600\nsettle\nexpect stage area1-corridor-keyBox");
    play("click hud:back\nsettle\nexpect stage area1-corridor");
    EXPECT_FALSE(isShown("chain"));
    play("click prop:cabinet\nsettle\nexpect stage area1-corridor-keyBox");
}

TEST_F(Corridor, ARingHungOnATakenHookStaysWithThePlayer) {
    play("set game-stages-area1-corridor-keyBox-chainRemoved true\ngoto area1-corridor-keyBox");
    const auto ringOf = [] {
        return stage().getProps("keys").with("count", 4).first().getPosition();
    };
    const auto hook = [](int index) { return withIndex("hook", index).first().getPosition(); };
    // How the ring of four hangs from hook 6, where it starts. Hooks lie in different places, so
    // the test compares this offset and not the position: on hook 3 it must be the same to within
    // 0.01.
    const auto hanging = ringOf() - hook(6);

    takeOff(4);
    EXPECT_FALSE(stage().getProps("keys").with("count", 4).first().isVisible());
    use("4Keys", "prop:hook[index=1]");
    EXPECT_TRUE(holds("4Keys")) << "the ring of two hangs there";
    use("4Keys", "prop:hook[index=3]");
    EXPECT_FALSE(holds("4Keys"));
    play("expect caption \"Hung up for Tuesday.\"");
    play("goto area1-corridor\ngoto area1-corridor-keyBox");
    const auto moved = ringOf() - hook(3);
    EXPECT_NEAR(moved.x, hanging.x, 0.01) << "the box keeps its rings where they were hung";
    EXPECT_NEAR(moved.y, hanging.y, 0.01);
}

TEST_F(Corridor, EachDaysKeysOpenTheKeyBoxHatch) {
    play("set game-stages-area1-corridor-keyBox-chainRemoved true\ngoto area1-corridor-keyBox");
    EXPECT_FALSE(isShown("disks"));
    // Monday 4 and 7, Tuesday 8, Wednesday none, Thursday 9, Friday 2.
    for (const int count : {2, 4, 8, 9}) takeOff(count);
    use("4Keys", "prop:hook[index=1]");
    use("8Keys", "prop:hook[index=3]");
    use("9Keys", "prop:hook[index=7]");
    // Three of the four rings are in place, and the flag must still be unset, which reads as null
    // and not as false.
    play("expect flag game-stages-area1-corridor-keyBox-correctKeysPlaced null");
    use("2Keys", "prop:hook[index=10]");
    play("expect flag game-stages-area1-corridor-keyBox-correctKeysPlaced true\nwait 1100");
    EXPECT_TRUE(isShown("disks"));
    play("goto area1-corridor-keyBox\nclick prop:keys[count=7]\nexpect caption \"I'll just leave "
         "these here, I carry enough "
         "crap as it is.\"");
    EXPECT_FALSE(holds("7Keys"));
    play("click prop:disks\nexpect item disk1\nexpect item disk5");
    play("goto area1-corridor-keyBox");
    EXPECT_FALSE(isShown("disks") || isShown("hook"));
}

// The saved record goes from a ring's count to its hook, so "4": 6 hangs the ring of four on hook
// 6. The entry "ring" claims hook 3, and the ring of eight can hang there only if that entry is
// passed over. The last key is a number too large for a 32-bit int.
TEST_F(Corridor, ASavedBoxWithEntriesThatAreNoRingsStillOpens) {
    // From a damaged save: entries that name no ring, one of them on Tuesday's first hook.
    play("set game-stages-area1-corridor-keyBox-chainRemoved true\n"
         "set game-stages-area1-corridor-keyBox-currentSequence "
         R"({"2": 1, "4": 6, "7": 2, "8": 5, "9": 9, "ring": 3, "-1": 4, "99999999999": 8})"
         "\ngoto area1-corridor-keyBox");
    for (const int count : {2, 4, 8, 9}) takeOff(count);
    use("4Keys", "prop:hook[index=1]");
    use("8Keys", "prop:hook[index=3]");
    use("9Keys", "prop:hook[index=7]");
    use("2Keys", "prop:hook[index=10]");
    play("expect flag game-stages-area1-corridor-keyBox-correctKeysPlaced true");
}

TEST_F(Corridor, TheStoresPanelOpensOnItsTenLampsAndNoOthers) {
    play("goto area1-corridor-gridPuzzle");
    EXPECT_TRUE(litIndices("glow").empty());
    press("glow", {25, 1, 4});
    play("goto area1-corridor\ngoto area1-corridor-gridPuzzle");
    EXPECT_THAT(litIndices("glow"), testing::ElementsAre(1, 4, 25)) << "the panel keeps its lamps";
    // With 1, 4 and 25 still lit this makes eleven lamps, the right ten and 25. The panel must
    // stay shut until 25 is put out.
    press("glow", {8, 10, 12, 15, 16, 19, 21, 24});
    play("wait 1500\nexpect stage area1-corridor-gridPuzzle");
    press("glow", {25});
    play("expect flag game-stages-area1-corridor-gridPuzzle-gridUnlocked true");
    // A press between the unlocking and the change of stage must not hold the panel back.
    press("glow", {3});
    play("wait 1100\nsettle\nexpect stage area1-corridor-gridPuzzle-open");
    play("click prop:disks\nexpect item disk2\nexpect item disk4");
    play("click hud:back\nsettle\nexpect stage area1-corridor\nclick prop:panel\nsettle");
    play("expect stage area1-corridor-gridPuzzle-open");
    EXPECT_FALSE(isShown("disks"));
}

TEST_F(Corridor, ACloseUpGoesBackToTheViewItWasEnteredFrom) {
    // The same panel is entered from both views, so a way back that was fixed to one of them would
    // fail on the other.
    for (const char* view : {"area1-corridor", "area1-corridorReverse"}) {
        play(fmt::format("goto {}\nclick prop:panel\nsettle\nclick hud:back\nsettle", view));
        play(fmt::format("expect stage {}", view));
    }
    play("goto area1-corridorReverse\nclick prop:dictaphone\nsettle\nclick hud:back\nsettle");
    play("expect stage area1-corridorReverse");
}

TEST_F(Corridor, TheLooseCableBitesEveryTime) {
    play("goto area1-corridor");
    // The second round shows that the first click does not use the cable up.
    for (int time = 0; time < 2; ++time) {
        play("click prop:sparks\nexpect caption \"Ouch, stupid electricity!\"\nwait 3000");
    }
}

} // namespace
} // namespace test
