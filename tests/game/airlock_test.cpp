/*
 * Plays the console, its sonar, the wire panel, the door it powers and the airlock through short
 * scripts, then checks props, captions, sounds and flags. The first three fixtures list their
 * stages' props in SetUp and, where a test needs indexes or states, rewrite the stage file before
 * a visit. Flags carry progress between stages, so order matters: set the flag or give the item,
 * enter the stage, then wait for the animation before checking. The last fixture runs on the
 * panel's own stage file and checks the layout and states that the others take for granted.
 */
#include "engine/base/json.h"
#include "game/stages/area4/door/flags.h"
#include "game/stages/area4/wirePuzzle/wire_puzzle.h"
#include "tests/game/scripts/script_rig.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/props/animation.h"
#include "zarn/props/states.h"
#include "zarn/stage/stage.h"

#include <fmt/core.h>

#include <filesystem>

namespace test {
namespace {

using adventure::zarn;
using engine::Json;

bool isSet(const adventure::Flag<bool>& flag) {
    return zarn->flags().isSet(flag);
}

double alpha(std::string_view id) {
    return ScriptRig::stage().getProp(id).getAlpha();
}

/// Numbers the props that share an ID by their order, and marks the lamps, as the stage data does.
void numberProps(TestGame& game, const std::string& file) {
    // The stage file has to be there already, so the SetUp methods call this after addStage. The
    // changed data goes back under the same name.
    Json data = Json::parse(game.resources.read(file));
    std::map<std::string, int> counts;
    for (Json& prop : data["props"]) {
        const std::string id = prop["id"];
        if (id == "control") prop["isControl"] = true;
        // A new counter starts at zero and is raised before it is stored, so indexes run from 1
        // within an ID: three clues become 1, 2 and 3, and the buttons after them start at 1
        // again.
        if (id == "button" || id == "clue" || id == "slot") prop["index"] = ++counts[id];
        // The echoes are dark until a pulse finds them.
        if (id == "clue" || id == "pulse") prop["visual"]["alpha"] = 0.01;
    }
    game.resources.write(file, data.dump());
}

/// The console and its sonar.
class Console : public testing::Test, public ScriptRig {
protected:
    // Each stage file is numbered right after its stage is added and before a test goes there. The
    // sonar gets three clues and three buttons, so button 2 and clue 2 share an index.
    void SetUp() override {
        addStage("area4-controlPanels", {"stage", "tamsel"},
                 {"button", "button", "control", "control", "dictaphone", "batteryLight",
                  "annoyingBeepsButton"},
                 {"sharkAnim1", "mantaRayAnim1", "mantaRayAnim2"});
        numberProps(*this, "game/stages/area4/controlPanels/stage.cfg");
        addStage("area4-controlPanels-radar", {"stage"},
                 {"clue", "clue", "clue", "pulse", "button", "button", "button"});
        numberProps(*this, "game/stages/area4/controlPanels/radar/stage.cfg");
    }

    // A flag that has not been set yet counts as not silenced, so this can be asked before the
    // switch is first clicked.
    static bool isSilenced() {
        return zarn->flags()
            .get(adventure::Flag<bool>{"controlPanelBeepNoisesDiabled"})
            .value_or(false);
    }
};

TEST_F(Console, TheBeepSwitchSilencesEveryConsoleAndWakesThemAgain) {
    play("goto area4-controlPanels\nsettle");
    EXPECT_FALSE(isShown("dictaphone"));
    // The switch toggles, so three clicks go silent, noisy, silent. The last one has to leave it
    // silenced, because the check after the return visit relies on that.
    for (const bool silenced : {true, false, true}) {
        play("click prop:annoyingBeepsButton\nwait 50");
        EXPECT_EQ(isSilenced(), silenced);
        EXPECT_TRUE(isPlaying("area4-angryButtonOff")) << "it grumbles both ways";
        EXPECT_THAT(caption(), testing::HasSubstr(silenced ? "stopped" : "back"));
        EXPECT_LT(alpha("annoyingBeepsButton"), 0.05);
        wait(1000ms);
    }
    // The dictaphone was hidden on the first visit. The flag is set and the stage left and entered
    // again, so that the new visit can show it.
    play("set game-stages-area4-controlPanels-chargingStation-dictaphonePlaced true\n"
         "goto elsewhere\ngoto area4-controlPanels\nwait 50");
    EXPECT_TRUE(isShown("dictaphone"));
    EXPECT_TRUE(isSilenced()) << "the switch's setting is the game's, and outlasts the visit";
}

TEST_F(Console, TheSharkAndTheMantasNeverShareThePanes) {
    play("goto area4-controlPanels");
    std::set<std::string> seen;
    // The wait sits in the loop's step, so 600 rounds of 100 ms watch a full minute of play.
    for (int step = 0; step < 600; ++step, wait(100ms)) {
        int shown = 0;
        for (const char* id : {"sharkAnim1", "mantaRayAnim1", "mantaRayAnim2"}) {
            if (!isShown(id)) continue;
            seen.insert(id);
            if (std::string_view(id) != "sharkAnim1") ++shown;
        }
        ASSERT_LE(shown, 1) << "one manta at a time, at " << step * 100 << " ms";
    }
    // Without this the loop would also pass if no animal came by. Each of the three IDs has to
    // have been seen at least once in that minute.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Console, EachSonarButtonShowsItsOwnEchoForAMoment) {
    play("goto area4-controlPanels-radar\nclick prop:button[index=2]");
    EXPECT_TRUE(isPlaying("area4-sonarPing"));
    wait(1000ms);
    // The list counts from 0 and the indexes from 1, so button 2 belongs to clues[1].
    const auto clues = stage().getProps("clue");
    EXPECT_GT(clues[1].getAlpha(), 0.3) << "the second echo comes up";
    EXPECT_LT(clues[0].getAlpha(), 0.05);
    EXPECT_TRUE(isPlaying("area4-sonarPong"));
    wait(3000ms);
    EXPECT_GT(clues[1].getAlpha(), 0.9) << "and stays long enough to be read";
    EXPECT_LT(stage().getProp("pulse").getAlpha(), 0.05) << "once the ring has gone out";
    wait(2000ms);
    EXPECT_LT(clues[1].getAlpha(), 0.05) << "and fades";

    // Another button while a pulse runs cuts it short.
    play("click prop:button[index=1]\nwait 900\nclick prop:button[index=3]\nwait 50");
    EXPECT_LT(clues[0].getAlpha(), 0.05);
    wait(1000ms);
    EXPECT_GT(clues[2].getAlpha(), 0.3);
}

TEST_F(Console, TheLitSonarButtonSwitchesTheScreenOff) {
    play("goto area4-controlPanels-radar\nclick prop:button[index=1]\nwait 300\n"
         "click prop:button[index=1]\nwait 50");
    EXPECT_TRUE(isPlaying("generic-buttonOut"));
    const auto clues = stage().getProps("clue");
    // Ten steps of 200 ms cover two seconds, well past the one second in which a running pulse
    // brings its echo up.
    for (int step = 0; step < 10; ++step, wait(200ms)) {
        ASSERT_LT(clues[0].getAlpha(), 0.05) << "no pulse goes out";
    }
    EXPECT_LT(stage().getProps("button")[0].getAlpha(), 0.05);
}

/// The wire panel, whose holders can show any wire, and the door that it powers.
class WirePanel : public testing::Test, public ScriptRig {
protected:
    // Four of these, pink2, blue3, indigo2 and indigo3, are in the rack from the start. The other
    // eight come in as the items wire1 to wire8.
    static constexpr std::array<const char*, 12> wires{"red1",   "red2",    "blue1",   "blue2",
                                                       "blue3",  "pink1",   "pink2",   "brown1",
                                                       "brown2", "indigo1", "indigo2", "indigo3"};

    void SetUp() override {
        std::vector<std::string> squares(24, "slot");
        for (const char* id : {"front", "screws", "cover"}) squares.emplace_back(id);
        addStage("area4-wirePuzzle", {"stage", "wires"}, squares);
        const std::string file = "game/stages/area4/wirePuzzle/stage.cfg";
        numberProps(*this, file);
        // Read again because numberProps has just written the file. Data taken before that call
        // would put the stage back without its indexes.
        Json data = Json::parse(resources.read(file));
        for (Json& prop : data["props"]) {
            if (prop["id"] != "slot") continue;
            // Every wire state copies the same 30 by 30 shape as "empty", so these holders differ
            // only in the name of their state. That name is what stateOf compares.
            Json states{{"empty", {{"type", "shape"}, {"width", 30}, {"height", 30}}}};
            for (const char* wire : wires) states[wire] = states["empty"];
            prop["visual"]["type"] = "states";
            prop["visual"]["states"] = states;
        }
        resources.write(file, data.dump());
        addStage("area4-door", {"stage", "tamsel"},
                 {"doorOnline", "doorOfflineGlow", "open", "wheel", "door"});
    }

    // Takes the holder's index from 1 to 24, whereas wiring() returns a list from 0: holder 1 is
    // wiring()[0].
    static std::string stateOf(int holder) {
        return stage().getProps("slot").withIndex(holder).as<adventure::States>().getState();
    }
    // Presses on one holder, moves to the other and lets go there, by index. The short wait lets
    // the drop take effect, so callers can check states straight away.
    void drag(int from, int to) {
        play(fmt::format("press prop:slot[index={}]\nmove prop:slot[index={}]\nrelease\nwait 50",
                         from, to));
    }
    // There is no fallback value here, so the panel has to have stored its wiring first. Entering
    // the stage does that, as the test below shows.
    static game::area4::Wiring wiring() {
        return zarn->flags().get(game::area4::WirePuzzle::currentPositions).value();
    }
};

TEST_F(WirePanel, RenwicksSparesStartInTheTopRackAndAreSavedAsTheyStand) {
    play("goto area4-wirePuzzle\nwait 50");
    EXPECT_EQ(stateOf(1), "pink2");
    EXPECT_EQ(stateOf(2), "blue3");
    EXPECT_EQ(stateOf(3), "empty");
    EXPECT_EQ(stage().getProps("slot").withIndex(3).getName(), "|wire holder|");
    // One entry per holder in index order. False marks a holder that has not held a wire yet,
    // which differs from the "empty" saved once a wire has been taken out.
    play(
        R"(expect flag game-stages-area4-wiringPuzzle-currentPositions ["pink2","blue3",false,false,"indigo2","indigo3",false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false])");
}

TEST_F(WirePanel, AWireMovesToAnEmptyHolderSwapsWithAFullOneAndGoesBackFromNowhere) {
    play("goto area4-wirePuzzle\nwait 50");
    drag(1, 9);
    EXPECT_EQ(stateOf(9), "pink2");
    EXPECT_EQ(stateOf(1), "empty");
    const auto& emptied = stage().getProps("slot").withIndex(1);
    EXPECT_EQ(emptied.getName(), "|wire holder|");
    EXPECT_EQ(emptied.getVerb(), "lookAt");
    EXPECT_EQ(wiring()[0].wire, "empty") << "a holder that has held a wire is saved as emptied";

    // Holder 9 has pink2 and holder 2 has blue3, so this drop lands on a full holder and the two
    // wires change places.
    drag(9, 2);
    EXPECT_EQ(stateOf(2), "pink2");
    EXPECT_EQ(stateOf(9), "blue3");

    // Noted after the swap and before the press, so it is the resting place that the dropped wire
    // must return to. The release point is chosen away from the holders.
    const auto rest = stage().getProps("slot").withIndex(2).getPosition();
    play("press prop:slot[index=2]\nmove 640 650\nrelease\nwait 50");
    EXPECT_EQ(stateOf(2), "pink2");
    EXPECT_EQ(stage().getProps("slot").withIndex(2).getPosition(), rest);
    EXPECT_TRUE(isPlaying("area4-placeWire")) << "it clicks back into its own holder";
}

TEST_F(WirePanel, OnlyRenwicksEightWiresGoInAndEachFindsTheNearestEmptyHolder) {
    play("goto area4-wirePuzzle\nwait 50");
    EXPECT_FALSE(use("wireCutters")) << "nothing else with a wire in its name";
    play("give wire1");
    auto& target = stage().getProps("slot").withIndex(14);
    // The item is used on no prop in particular, so only the position can choose the holder. It is
    // holder 14's own position, which makes 14 the nearest.
    EXPECT_TRUE(stage().useItem("wire1", stage().blankProp(), {.position = target.getPosition()}));
    EXPECT_EQ(stateOf(14), "red1");
    EXPECT_EQ(zarn->inventory().countItems(), 1) << "the cutters stay, and the wire is gone";
    EXPECT_TRUE(isPlaying("area4-placeWire"));
}

TEST_F(WirePanel, EmptyHoldersSayWhetherAllEightWiresHaveBeenFound) {
    // Holder 4 serves for both clicks because the wires already in the rack fill 1, 2, 5 and 6.
    play("goto area4-wirePuzzle\nsettle\nclick prop:slot[index=4]");
    EXPECT_EQ(caption(), "I think there are still some wires to collect.");
    for (int wire = 1; wire <= 8; ++wire) play(fmt::format("give wire{}", wire));
    play("wait 2000\nclick prop:slot[index=4]");
    EXPECT_EQ(caption(), "A wire can be placed here.");
}

TEST_F(WirePanel, ThePlanPowersTheDoorWhichShowsThePowerArriveOnce) {
    play("goto area4-door\nsettle\nclick prop:wheel");
    EXPECT_EQ(caption(), "Without power the wheel won't turn. Don't ask me why, it just won't.");
    play("click prop:door");
    EXPECT_EQ(caption(), "It's locked shut.");
    play("goto area4-wirePuzzle\nwait 50");

    // The spares into the frame, then the eight brought wires into the holders that are left.
    drag(2, 7);
    drag(5, 9);
    drag(1, 11);
    drag(6, 13);
    for (const auto& [item, holder] : std::vector<std::pair<int, int>>{
             {1, 8}, {6, 10}, {8, 12}, {3, 14}, {7, 15}, {4, 16}, {2, 17}, {5, 18}}) {
        // Checked before each wire goes in, so the power may come on with the last one and no
        // sooner.
        ASSERT_FALSE(isSet(game::area4::doorOnline));
        play(fmt::format("give wire{}", item));
        const auto at = stage().getProps("slot").withIndex(holder).getPosition();
        stage().useItem(fmt::format("wire{}", item), stage().blankProp(), {.position = at});
    }
    EXPECT_TRUE(isSet(game::area4::doorOnline));
    // No goto is played here: the finished panel has to lead to the door by itself. The
    // doorJustOnline flag must be cleared once the arrival has been shown, or a later visit would
    // count as the first again.
    play("wait 600\nsettle\nexpect stage area4-door\nwait 600");
    EXPECT_TRUE(isShown("doorOnline"));
    EXPECT_FALSE(isSet(game::area4::doorJustOnline));
    play("goto elsewhere\ngoto area4-door\nwait 50");
    EXPECT_TRUE(isShown("doorOnline")) << "the power came on once, and stays";

    // The panel is left alone once it has done its work, and leads back to the door.
    play("goto area4-wirePuzzle\nwait 50");
    // Holder 7 has held blue3 since the first drag. That it is still there shows that a finished
    // panel no longer lets its wires be moved.
    drag(7, 1);
    EXPECT_EQ(stateOf(7), "blue3");
    play("settle\nclick hud:back\nsettle\nexpect stage area4-door");

    play("click prop:wheel\nwait 600");
    EXPECT_TRUE(isSet(game::area4::doorOpen));
    EXPECT_TRUE(isShown("open"));
    EXPECT_EQ(stage().getProp("door").getVerb(), "walkThrough");

    // Shut from the airlock's side, it shows its wheel turned.
    play("set game-stages-area4-door-doorOpen false\ngoto elsewhere\ngoto area4-door\nwait 50");
    EXPECT_TRUE(isShown("doorOnline"));
    EXPECT_EQ(alpha("wheel"), 1);
}

/// The airlock, with both its doors and the button between them.
class Airlock : public testing::Test, public ScriptRig {
protected:
    // The sea stage needs no props, since it only serves as the place that a diver swims to and
    // returns from.
    void SetUp() override {
        addStage("area4-airlock", {"stage", "divingSuit"},
                 {"bigDoor", "opening", "button", "buttonUnderWater", "closedDoor", "rightDoorOpen",
                  "doorGap", "actualDoor", "wheelTurn", "diverBubbles"},
                 {"waterAnim", "doorAnim", "sharkAnim1", "mantaRayAnim1"});
        addStage("area5-inWater-mid", {});
    }

    // The setup runs before the stage is entered, so flags and items are in place when the airlock
    // decides how it looks. Left out, it plays an empty script.
    void visit(std::string_view setup = {}) {
        play(std::string(setup));
        play("goto area4-airlock\nsettle");
    }
    /// Long enough for the water and the sea door to have finished moving.
    void waitForTheWater() { wait(4000ms); }
};

TEST_F(Airlock, TheButtonWantsTheInnerDoorShutAndASuit) {
    visit("set game-stages-area4-door-doorOpen true");
    play("click prop:button");
    EXPECT_EQ(caption(), "It won't work with the internal door open.");
    // The same prop that stands for the open inner door shuts it. The 600 ms let it finish, since
    // the button is refused while the door still moves.
    play("click prop:actualDoor\nwait 600\nclick prop:button");
    EXPECT_EQ(caption(), "I'll need a diving suit before I press that.");
    EXPECT_FALSE(isSet(game::area4::bigDoorOpen));
    EXPECT_TRUE(isShown("wheelTurn"));
}

TEST_F(Airlock, FloodingOpensTheSeaDoorAndDrainingStopsTheSeaSound) {
    visit("give divingSuit");
    EXPECT_FALSE(isShown("diverBubbles"));
    play("click prop:button\nwait 100");
    EXPECT_TRUE(isSet(game::area4::bigDoorOpen));
    EXPECT_TRUE(isPlaying("area4-waterFill"));
    EXPECT_FALSE(isShown("opening"));
    // The flag is set within 100 ms, long before the sea door is seen to open. The inner door has
    // to be refused from that moment, not only once the water is up.
    play("click prop:closedDoor");
    EXPECT_EQ(caption(), "That won't work with the big door open.");
    waitForTheWater();
    EXPECT_TRUE(isShown("opening"));
    EXPECT_TRUE(isShown("buttonUnderWater"));
    EXPECT_TRUE(isPlaying("underWater"));
    EXPECT_EQ(alpha("sharkAnim1"), 1) << "what is outside can be seen";
    EXPECT_TRUE(isShown("diverBubbles")) << "the suit breathes out under water";

    // Draining works the same way round: the flag clears at once, while the props and the sound
    // are checked only after the water has had its time.
    play("click prop:buttonUnderWater\nwait 100");
    EXPECT_FALSE(isSet(game::area4::bigDoorOpen));
    waitForTheWater();
    EXPECT_TRUE(isShown("bigDoor"));
    EXPECT_TRUE(isShown("closedDoor"));
    EXPECT_FALSE(isShown("waterAnim"));
    EXPECT_FALSE(isShown("diverBubbles"));
    EXPECT_FALSE(isPlaying("underWater")) << "the sea is outside again";
    EXPECT_LT(alpha("sharkAnim1"), 0.05);
}

TEST_F(Airlock, QuickTapsNeverOpenBothDoorsAtOnce) {
    visit("give divingSuit");
    // The inner door is still swinging when the button is pressed.
    play("click prop:closedDoor\nclick prop:button\nwait 600");
    EXPECT_TRUE(isSet(game::area4::doorOpen));
    EXPECT_FALSE(isSet(game::area4::bigDoorOpen));

    // Shut again: while the wheel still turns, the button waits.
    play("click prop:actualDoor\nclick prop:button\nwait 600");
    EXPECT_FALSE(isSet(game::area4::bigDoorOpen));

    // The same click as before now works, because the wheel has come to rest. It floods the
    // airlock for the next attempt.
    play("click prop:button");
    waitForTheWater();
    // Nor can the inner door be opened while the water is still going down.
    play("click prop:buttonUnderWater\nclick prop:closedDoor\nwait 600");
    EXPECT_FALSE(isSet(game::area4::doorOpen));
    waitForTheWater();
    // With the water gone the inner door opens again, which shows that the refusal above was for
    // the time of draining only.
    play("click prop:closedDoor\nclick prop:button\nwait 600");
    EXPECT_TRUE(isSet(game::area4::doorOpen));
    EXPECT_FALSE(isSet(game::area4::bigDoorOpen));
}

TEST_F(Airlock, NobodySwimsOutWhileTheSeaDoorCloses) {
    visit("give divingSuit");
    play("click prop:button");
    waitForTheWater();
    // The click on the opening falls 100 ms into the draining, while the prop may still be on
    // screen. It must not lead out to sea any more.
    play("click prop:buttonUnderWater\nwait 100\nclick prop:opening\nwait 50\n"
         "expect stage area4-airlock");
    waitForTheWater();
    EXPECT_FALSE(isShown("opening"));
}

TEST_F(Airlock, OnlyADiverBackFromTheSeaFindsItFlooded) {
    visit("set game-stages-area4-door-bigDoorOpen true");
    // The flag is the same for both returns, and the stage the player comes from decides. From the
    // sea the airlock stays flooded; from elsewhere the flag is cleared and the sea door is shut.
    play("goto area5-inWater-mid\ngoto area4-airlock\nsettle");
    EXPECT_TRUE(isShown("opening"));

    // Left by the map, and come back through the lab.
    play("goto elsewhere\ngoto area4-airlock\nsettle");
    EXPECT_FALSE(isSet(game::area4::bigDoorOpen));
    EXPECT_TRUE(isShown("bigDoor"));
    EXPECT_FALSE(isShown("opening"));
    EXPECT_FALSE(isPlaying("underWater"));
}

TEST_F(Airlock, AVisitToTheFloodedAirlockFindsTheSeaDoorOpenAndLeavingQuietsTheSea) {
    visit("set game-stages-area4-door-bigDoorOpen true");
    EXPECT_TRUE(isShown("doorAnim"));
    EXPECT_TRUE(isShown("waterAnim")) << "still, behind the open door";
    // A visit that finds the door open must not play the filling again, so the water is shown but
    // its animation stands still.
    EXPECT_TRUE(stage().getProp("waterAnim").as<adventure::Animation>().isStopped());
    EXPECT_TRUE(isShown("buttonUnderWater"));
    EXPECT_FALSE(isShown("button"));
    EXPECT_TRUE(isShown("diverBubbles"));
    EXPECT_TRUE(isPlaying("underWater"));
    play("click prop:opening\nexpect stage area5-inWater-mid");
    EXPECT_FALSE(isPlaying("underWater"));
}

} // namespace
} // namespace test

namespace test {
namespace {

/// The wire panel as its rendered data has it. Until it is rendered, these are skipped.
class RenderedWirePanel : public testing::Test, public TestGame {
protected:
    // GTEST_SKIP returns from SetUp at once, so the goto below is not played, and the test body is
    // not run either.
    void SetUp() override {
        if (!std::filesystem::exists(sourceFolder() / "game/stages/area4/wirePuzzle/stage.cfg")) {
            GTEST_SKIP() << "the wire panel has not been rendered yet";
        }
        play("goto area4-wirePuzzle\nsettle");
    }

    static adventure::PropList holders() { return ScriptRig::stage().getProps("slot"); }
};

TEST_F(RenderedWirePanel, EveryHolderCanShowEveryWireInReadingOrder) {
    // The indexing below relies on this size and on the order checked in the loop, so both are
    // asserts that end the test.
    ASSERT_EQ(holders().size(), game::area4::holderCount);
    for (int index = 1; index <= game::area4::holderCount; ++index) {
        const auto& holder = holders()[index - 1];
        ASSERT_EQ(holder.index(), index);
        const auto& states = dynamic_cast<const adventure::States&>(holder).getStates();
        for (const char* wire : {"empty", "red1", "red2", "blue1", "blue2", "blue3", "pink1",
                                 "pink2", "brown1", "brown2", "indigo1", "indigo2", "indigo3"}) {
            EXPECT_TRUE(states.contains(wire)) << "holder " << index << " as " << wire;
        }
        // Rows hold six. Holder 8 gives 8 % 6 = 2 and is compared with holders()[6], its neighbour
        // 7 on the left. Holder 7 gives 1, starts a row and is compared with holders()[0], which
        // stands above it.
        if (index % 6 != 1) {
            EXPECT_GT(holder.getX(), holders()[index - 2].getX()) << "left to right";
        } else if (index > 1) {
            EXPECT_GT(holder.getY(), holders()[index - 7].getY()) << "top to bottom";
        }
    }
}

TEST_F(RenderedWirePanel, TheLiftedCoverLeavesEveryHolderWithinReach) {
    play("click prop:cover\nwait 800");
    // Pink2, blue3 and indigo2 start in 1, 2 and 5. They end in 8, 24 and 13, which are entries 7,
    // 23 and 12 of the wiring.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{1, 8}, {2, 24}, {5, 13}}) {
        play(fmt::format("press prop:slot[index={}]\nmove prop:slot[index={}]\nrelease\nwait 50",
                         from, to));
    }
    const auto wiring = zarn->flags().get(game::area4::WirePuzzle::currentPositions).value();
    EXPECT_EQ(wiring[7].wire, "pink2");
    EXPECT_EQ(wiring[23].wire, "blue3");
    EXPECT_EQ(wiring[12].wire, "indigo2");
}

} // namespace
} // namespace test
