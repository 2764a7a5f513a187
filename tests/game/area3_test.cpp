/*
 * Runs area 3's puzzle scripts on stages built in the tests themselves, then checks which props
 * show, which flags are stored and which stage comes next. A test first writes its stages with
 * addStage, since a stage must exist before a goto can enter it, and lists the props it needs
 * there. Props are found by id and by free keys such as index, shape or state, so plain squares
 * will do. Flags carry the state between stages: tests set them to start near a solution, and
 * leave and return to see what was kept.
 */
#include "engine/base/json.h"
#include "engine/render/image_codec.h"
#include "game/stages/area3/random_start.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/inventory/inventory.h"
#include "zarn/messages/messages.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace test {
namespace {

using adventure::zarn;
using engine::Json;

/// The quarters' items, which other areas give.
std::string quartersItems() {
    // Starts from the game's own inventory file, read from the source folder, and lays the extra
    // items over it. An id that the file already has is replaced whole, name and frame alike.
    Json config = Json::parse(std::ifstream(sourceFolder() / "game/config/inventory.cfg"));
    for (const std::string id : {"token", "key1", "key2", "key3", "key4", "wheel", "cctvCamera",
                                 "wire8", "monkeyWrench"}) {
        config["items"][id] = {{"name", id}, {"frame", 1}};
    }
    // With the list emptied, no combination from the file can play a part in these tests.
    config["combinations"] = Json::array();
    return config.dump();
}

/// Area 3's scripts on stages of plain squares, laid out in rows so that each can be clicked.
class Quarters : public testing::Test, public TestGame {
protected:
    // Passed to the base class, so that the inventory file is replaced before this constructor's
    // body or a test runs. Stage files come later, through addStage.
    Quarters() : TestGame({.resources = {{"game/config/inventory.cfg", quartersItems()}}}) {
        addStage("elsewhere", {}, {}, false);
    }

    /// Each prop is its definition less the visual: an id, and any free keys.
    void addStage(const std::string& name, const std::vector<std::string>& shared,
                  const std::vector<Json>& props, bool isScripted = true) {
        // The theatre turns the stage's name into its path, so the files land where a goto to that
        // name will look.
        const std::string folder = "game/stages/" + zarn->theatre().getStagePath(name) + "/";
        // The extra braces make scripts a list holding one object. With one pair fewer it would be
        // a plain object.
        Json data{{"scripts", {{{"name", "stage"}}}}, {"props", Json::array()}};
        if (!isScripted) data["scripts"] = Json::array();
        for (const std::string& script : shared) {
            data["scripts"].push_back({{"name", script}, {"shared", true}});
        }
        // Taken by copy, because the keys meant for this method are erased below and the caller's
        // list must stay whole.
        for (Json prop : props) {
            // The number of props written so far picks the square. Fifteen fit in a row, 30 apart
            // and 24 wide, which leaves 6 between neighbours. The 17th prop has place 16 and lands
            // at x -180, y -70.
            const auto place = static_cast<double>(data["props"].size());
            Json visual{{"type", "shape"},
                        {"x", -210 + 30 * std::fmod(place, 15)},
                        {"y", -100 + 30 * std::floor(place / 15)},
                        {"width", 24},
                        {"height", 24}};
            if (prop.value("kind", "") == "animation") {
                // The update overwrites the type and keeps x, y, width and height, so an animation
                // still takes up its square. Its three frames are blank 4 by 4 images, written
                // beside stage.cfg under the same relative path.
                visual.update(
                    {{"type", "animation"}, {"path", "frames/1.png"}, {"count", 3}, {"time", 10}});
                for (int frame = 1; frame <= 3; ++frame) {
                    resources.write(folder + fmt::format("frames/{}.png", frame),
                                    *engine::encodeImage(engine::Bitmap::blank(4, 4),
                                                         engine::ImageFormat::Png));
                }
            }
            if (prop.value("kind", "") == "states") {
                // The states are named 1 to 8, to match the values a cryptex dial can store. The
                // numbers become text because the keys of a JSON object must be strings.
                Json states;
                for (int state = 1; state <= 8; ++state) {
                    states[std::to_string(state)] = {
                        {"type", "shape"}, {"width", 30}, {"height", 30}};
                }
                visual.update({{"type", "states"}, {"states", states}});
            }
            if (prop.contains("z")) visual["z"] = prop["z"];
            // Presence alone counts here: even a false value would hide the prop.
            if (prop.contains("hidden")) visual["isVisible"] = false;
            // These three steer addStage and have done their work in the visual, so they are taken
            // out before the rest is written as the prop's own keys.
            prop.erase("kind");
            prop.erase("z");
            prop.erase("hidden");
            prop["visual"] = visual;
            data["props"].push_back(prop);
        }
        resources.write(folder + "stage.cfg", data.dump());
    }

    /// Props of one id with `index` from 1.
    static std::vector<Json> indexed(const std::string& id, int count,
                                     const Json& extra = Json::object()) {
        std::vector<Json> props;
        for (int index = 1; index <= count; ++index) {
            Json prop = extra;
            prop.update({{"id", id}, {"index", index}});
            props.push_back(prop);
        }
        return props;
    }
    static std::vector<Json> named(std::initializer_list<std::string> ids) {
        std::vector<Json> props;
        for (const std::string& id : ids) props.push_back({{"id", id}});
        return props;
    }
    static std::vector<Json> corridor() {
        return named({"bedroomDoor", "bedroomDoorOpen", "otherDoor", "otherDoorOpen", "lockBox",
                      "boxOpen", "wheel", "camera", "padlock1", "padlock2", "padlock3",
                      "padlock4"});
    }
    /// A face of the pool box: each shape at rest, and lit above it.
    static std::vector<Json> faceShapes() {
        std::vector<Json> shapes;
        for (const std::string shape :
             {"triangle", "pentagon", "heart", "moon", "square", "circle", "hexagon", "star"}) {
            shapes.push_back({{"id", "shape"}, {"shape", shape}, {"state", "off"}});
            // Both squares of a shape carry the same id and shape and differ in state, so a click
            // has to name the state too, as in shape=moon with state=on.
            shapes.push_back({{"id", "shape"}, {"shape", shape}, {"state", "on"}, {"z", 1}});
        }
        return shapes;
    }
    static std::vector<Json> joined(std::initializer_list<std::vector<Json>> lists) {
        std::vector<Json> all;
        for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
        return all;
    }

    static adventure::Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static bool isShown(std::string_view id) { return stage().getProp(id).isVisible(); }
    static std::string flag(std::string_view key) {
        return engine::json::write(zarn->flags().getJson({.name = key}));
    }
    static std::string caption() { return zarn->messages().currentText(); }
    bool use(const std::string& item, std::string_view on) {
        // Hands over the item, then offers it to the prop directly, without clicking through the
        // inventory on screen. The result is the stage's own answer, true where the item was
        // accepted.
        play("give " + item + "\nwait 3100");
        return stage().useItem(item, stage().getProp(on), {});
    }
    static std::string currentStage() {
        return zarn->theatre().getStageName(zarn->theatre().getCurrentStage()->getPath());
    }
};

TEST_F(Quarters, TheCupboardOpensOnThePotThatNobodyRefusesAndTheGalleyShowsItsSwitches) {
    addStage("area3-kitchen-cupboard", {"tamsel"}, indexed("switch", 10));
    addStage("area3-kitchen", {}, joined({named({"cabinet"}), indexed("switch", 10)}));
    addStage("area3-kitchen-cupboard-open", {}, {}, false);
    play("goto area3-kitchen-cupboard");
    // Flips 2, 5, 8 and 7, which is one lever wrong and one missing, so the wait shows that
    // nothing opens. Flipping 8 back and 10 on leaves 2, 5, 7 and 10, the answer.
    for (const int lever : {2, 5, 8, 7}) play(fmt::format("click prop:switch[index={}]", lever));
    play("wait 2000\nexpect stage area3-kitchen-cupboard\nclick prop:switch[index=8]");
    play("click prop:switch[index=10]");
    EXPECT_EQ(flag("game-stages-area3-kitchen-cupboard-currentSequence"),
              "[false,true,false,false,true,false,true,false,false,true]")
        << "the last flip is stored before the cupboard opens";
    play("expect flag game-stages-area3-kitchen-cupboard-cupboardUnlocked true\nwait 1100");
    play("expect stage area3-kitchen-cupboard-open\ngoto area3-kitchen");
    EXPECT_TRUE(stage().getProps("switch").withIndex(5).isLit());
    EXPECT_FALSE(stage().getProps("switch").withIndex(8).isLit());
    play("click prop:cabinet\nexpect stage area3-kitchen-cupboard-open");
}

TEST_F(Quarters, ThePoolBoxJudgesWhatIsStoredAndOpensOnce) {
    const std::vector<Json> shapes = faceShapes();
    addStage("area3-poolTable-puzzle-left", {"tamsel"}, shapes);
    addStage("area3-poolTable-puzzle", {"tamsel"},
             joined({named({"closedBox", "boxOpen", "key"})}));
    // The top, right and bottom faces are stored as already right, so only the left one remains to
    // be played: triangle, moon and then hexagon complete it.
    play(
        R"(set game-stages-area3-poolTable-puzzle-top-currentSequence {"triangle":"on","moon":"on","star":"on"}
            set game-stages-area3-poolTable-puzzle-right-currentSequence {"heart":"on","square":"on"}
            set game-stages-area3-poolTable-puzzle-bottom-currentSequence {"pentagon":"on","heart":"on","circle":"on","star":"on"}
            goto area3-poolTable-puzzle-left
            click prop:shape[shape=triangle][state=on]
            click prop:shape[shape=moon][state=on])");
    // The goto follows the last click at once, so the verdict must rest on the stored sequence and
    // not on the end of the slide.
    play("click prop:shape[shape=hexagon][state=on]\ngoto elsewhere");
    EXPECT_EQ(flag("game-stages-area3-poolTable-puzzle-allSequencesCorrect"), "true")
        << "leaving mid-slide loses nothing";

    play("goto area3-poolTable-puzzle-left\nclick prop:shape[shape=star][state=on]\nwait 200");
    EXPECT_THAT(flag("game-stages-area3-poolTable-puzzle-left-currentSequence"),
                testing::Not(testing::HasSubstr("\"star\":\"on\"")))
        << "an open box takes no more switching";
    play("goto area3-poolTable-puzzle\nexpect flag "
         "game-stages-area3-poolTable-puzzle-allSequencesCorrect true");
    EXPECT_TRUE(isShown("boxOpen") && isShown("key") && !isShown("closedBox"));
}

TEST_F(Quarters, TheTubesBounceAtTheEndsAndOpenTheHatchOnTheStoredLevels) {
    const std::vector<Json> tubes =
        joined({indexed("liquid", 7), indexed("button", 7), indexed("tube", 7),
                named({"hatchOpenLights", "hatchOpenNoLights", "hatchOpenWireLights",
                       "hatchOpenWireNoLights"})});
    addStage("area3-corridor-bedroom-zodiacPuzzle", {"tamsel"}, tubes);
    // Tube 1 starts at 7, the top level, so its first step must go down. The tube takes it from 7
    // to 6 and the button from 6 to 5, which shows that both controls move the same level and that
    // the direction is kept.
    play("set game-stages-area3-corridor-bedroom-currentScales [7,2,7,4,1,6,1]");
    play("goto area3-corridor-bedroom-zodiacPuzzle\nclick prop:tube[index=1]\nwait 800");
    EXPECT_EQ(flag("game-stages-area3-corridor-bedroom-currentScales"), "[6,2,7,4,1,6,1]");
    play("click prop:button[index=1]\nwait 800");
    EXPECT_EQ(flag("game-stages-area3-corridor-bedroom-currentScales"), "[5,2,7,4,1,6,1]")
        << "the button goes on the way it turned";
    EXPECT_FALSE(isShown("hatchOpenWireLights"));

    // Raises tube 7 from 1 to 2, which completes [5,2,7,4,1,6,2]. Leaving at once shows that the
    // hatch is unlocked without waiting for the liquid to move.
    play("click prop:button[index=7]\ngoto elsewhere");
    play("expect flag game-stages-area3-corridor-bedroom-zodiacPuzzle-hatchUnlocked true");
    play("goto area3-corridor-bedroom-zodiacPuzzle\nexpect stage "
         "area3-corridor-bedroom-zodiacPuzzle");
    EXPECT_TRUE(isShown("hatchOpenWireLights"));
    // Tube 3 stands at 7 and would step down to 6. With the hatch open, the click changes nothing.
    play("click prop:button[index=3]\nwait 800");
    EXPECT_EQ(flag("game-stages-area3-corridor-bedroom-currentScales"), "[5,2,7,4,1,6,2]");
}

TEST_F(Quarters, TheCryptexWrapsItsDialsAndOpensTheBathroom) {
    addStage("area3-corridor-cryptexLock", {"tamsel"},
             joined({indexed("symbol", 8, {{"kind", "states"}}), named({"unlocked"})}));
    addStage("area3-corridor", {"tamsel"}, corridor());
    play("goto area3-corridor-cryptexLock");
    // Entering for the first time gives the eight dials their start. MatchesRegex has to match the
    // whole text, so an unset flag, read as null, fails here.
    for (int dial = 1; dial <= 8; ++dial) {
        EXPECT_THAT(flag(fmt::format("game-stages-area3-corridor-cryptexLock-symbol{}", dial)),
                    testing::MatchesRegex("[1-8]"));
    }
    // Seven dials are set right and the fourth is one step short at 8. The click takes it round to
    // 1, which completes 6, 3, 8, 1, 5, 2, 7, 4.
    play(R"(set game-stages-area3-corridor-cryptexLock-symbol1 6
            set game-stages-area3-corridor-cryptexLock-symbol2 3
            set game-stages-area3-corridor-cryptexLock-symbol3 8
            set game-stages-area3-corridor-cryptexLock-symbol4 8
            set game-stages-area3-corridor-cryptexLock-symbol5 5
            set game-stages-area3-corridor-cryptexLock-symbol6 2
            set game-stages-area3-corridor-cryptexLock-symbol7 7
            set game-stages-area3-corridor-cryptexLock-symbol8 4
            goto area3-corridor-cryptexLock
            click prop:symbol[index=4])");
    play("expect flag game-stages-area3-corridor-cryptexLock-symbol4 1");
    play("expect flag game-stages-area3-corridor-cryptexPuzzleComplete true");
    EXPECT_TRUE(isShown("unlocked"));
    // Brackets the delay: still on the lock after 900, back in the corridor after 300 more, so the
    // open lock can be seen before the stage changes.
    play(
        "wait 900\nexpect stage area3-corridor-cryptexLock\nwait 300\nexpect stage area3-corridor");
}

TEST_F(Quarters, TheCogsTakeOnePressAtATimeAndOpenOnTheMobilesOrder) {
    addStage("area3-corridor-cogPuzzle", {"tamsel"},
             joined({indexed("button", 6),
                     indexed("slider", 3),
                     {Json{{"id", "anim"}, {"kind", "animation"}}}}));
    addStage("area3-corridor", {"tamsel"}, corridor());
    // The press on 2 comes while 4 is still turning and is dropped. The loop presses 2 again, so
    // after 6, 1 and 5 only five presses have counted, and 3 completes the order 4, 2, 6, 1, 5, 3.
    play("goto area3-corridor-cogPuzzle\nclick prop:button[index=4]\nclick prop:button[index=2]");
    play("wait 1000");
    for (const int button : {2, 6, 1, 5}) {
        play(fmt::format("click prop:button[index={}]\nwait 1000", button));
    }
    EXPECT_EQ(flag("game-stages-area3-corridor-cogPuzzleComplete"), "null")
        << "the press during the turn was not counted";
    play("click prop:button[index=3]\nwait 1000");
    play("expect flag game-stages-area3-corridor-cogPuzzleComplete true\nwait 1200");
    play("expect stage area3-corridor");
}

TEST_F(Quarters, OnlyTheFourKeysOpenTheLockBoxAndTheWheelFollows) {
    addStage("area3-corridor", {"tamsel"}, corridor());
    addStage("area3-pneumaticTubeF", {}, {}, false);
    play("goto area3-corridor\nclick prop:lockBox");
    EXPECT_EQ(caption(), "It's clearly locked.");
    EXPECT_FALSE(use("monkeyWrench", "lockBox")) << "a name with 'key' in it is not a key";
    play("expect item monkeyWrench");
    // Used out of order, to show that the sequence of keys does not matter. Key 2 is left for last
    // and goes on its own padlock, which works as well as the box itself.
    for (const std::string key : {"key3", "key1", "key4"}) EXPECT_TRUE(use(key, "lockBox"));
    play("wait 600");
    EXPECT_TRUE(isShown("lockBox") && !isShown("padlock3") && isShown("padlock2"));
    EXPECT_TRUE(use("key2", "padlock2"));
    EXPECT_FALSE(isShown("lockBox"));
    // The closed box goes at once, but the wheel shows only between 900 and 1100 after the last
    // key.
    play("wait 900");
    EXPECT_FALSE(isShown("wheel"));
    play("wait 200");
    EXPECT_TRUE(isShown("boxOpen") && isShown("wheel"));
    play("give wheel\ngoto area3-corridor");
    EXPECT_TRUE(isShown("boxOpen") && !isShown("wheel"));

    play("click prop:bedroomDoor\nexpect stage area3-corridor");
    EXPECT_EQ(caption(), "It's locked of course.");
    play("goto area3-pneumaticTubeF\ngoto area3-corridor\nclick hud:back\nwait 1500");
    play("expect stage area3-pneumaticTubeF");
}

TEST_F(Quarters, TheCameraGoesUpFromTheWallOrTheGapAndTheMonitorThenShowsItsView) {
    addStage("area3-corridor-perspectivePuzzle", {}, named({"gap", "camera"}));
    addStage("area3-corridor-perspectivePuzzle-higher", {}, named({"bracket"}));
    addStage("area3-corridor-perspectivePuzzle-higher-camera", {}, {}, false);
    addStage("area3-table", {"dictaphone"},
             named({"off", "perspectiveClue", "cctvMonitor", "dictaphone"}));
    addStage("area3-table-perspectiveClue", {}, {}, false);

    play("goto area3-table\nclick prop:cctvMonitor");
    EXPECT_EQ(caption(), "Isn't the furniture supposed to face the TV not the other way around?");
    play("goto area3-corridor-perspectivePuzzle-higher");
    EXPECT_FALSE(use("key1", "bracket"));
    EXPECT_TRUE(use("cctvCamera", "bracket"));
    play("wait 100\nexpect stage area3-corridor-perspectivePuzzle-higher-camera");
    play("goto area3-corridor-perspectivePuzzle\nclick prop:gap");
    play("expect stage area3-corridor-perspectivePuzzle-higher-camera");
    play("goto area3-table");
    EXPECT_TRUE(isShown("off") && isShown("perspectiveClue"));
    play("click prop:cctvMonitor\nexpect stage area3-table-perspectiveClue");
}

TEST_F(Quarters, TheCabinetAsksForMoneyAndTakesTheTokenOnce) {
    addStage("area3-arcadeCabinet", {},
             named({"screen", "cabinet", "insertCoin", "tapToBegin", "key", "hatchLight"}));
    addStage("area3-arcadeCabinet-screen", {}, {}, false);
    play("goto area3-arcadeCabinet\nclick prop:cabinet\nexpect stage area3-arcadeCabinet");
    EXPECT_EQ(caption(), "I'll have to pay to play the game. Money-grabbing developers!");
    EXPECT_FALSE(isShown("key"));
    EXPECT_FALSE(use("key1", "screen"));
    EXPECT_TRUE(use("token", "cabinet"));
    // The token swaps the sign at once, while the move to the screen comes only during the wait.
    // The first expect stage below pins that down.
    EXPECT_TRUE(isShown("tapToBegin") && !isShown("insertCoin"));
    play("expect stage area3-arcadeCabinet\nwait 3000\nexpect stage area3-arcadeCabinet-screen");

    play("set game-stages-area3-arcadeCabinet-arcadeComplete true\ngoto area3-arcadeCabinet");
    EXPECT_TRUE(isShown("key") && isShown("hatchLight"));
    // Holding key 2 is what empties the hatch and puts out its light, as arcadeComplete is still
    // true.
    play("give key2\ngoto area3-arcadeCabinet");
    EXPECT_FALSE(isShown("key") || isShown("hatchLight"));
    play("click prop:screen\nexpect stage area3-arcadeCabinet-screen");
}

TEST_F(Quarters, TheWardroomShowsTheRestOfTheAreaAsItWasLeft) {
    addStage("area3", {"tamsel", "capsule"},
             joined({named({"off", "perspectiveClue", "insertCoin", "tapToBegin", "leftDoorOpen",
                            "rightDoorOpen", "tubeECapsule", "tubeEGlowsticks", "tubeEGlow",
                            "tubeFCapsule", "tubeFGlowsticks", "tubeFGlow", "arcadeHatchLit"}),
                     indexed("switch", 10)}));
    play(R"(set capsuleLocation "e"
            set game-stages-area3-tokenInserted true
            set game-stages-area3-arcadeCabinet-arcadeComplete true
            set game-stages-area3-kitchen-cupboard-currentSequence [false,true,false,false,false,false,false,false,false,false]
            goto area3)");
    EXPECT_TRUE(isShown("tubeECapsule") && !isShown("tubeEGlowsticks") && !isShown("tubeFCapsule"));
    // Three looks, 500 ms apart, follow the glow through one blink: off at 0, on at 500, off at
    // 1000.
    for (const bool isLit : {false, true, false}) {
        EXPECT_EQ(isShown("tubeEGlow"), isLit);
        wait(500ms);
    }
    EXPECT_FALSE(isShown("tubeFGlow"));
    EXPECT_TRUE(isShown("tapToBegin") && !isShown("insertCoin"));
    EXPECT_TRUE(isShown("arcadeHatchLit"));
    EXPECT_FALSE(isShown("leftDoorOpen") || isShown("rightDoorOpen") || isShown("off"));
    EXPECT_TRUE(stage().getProps("switch").withIndex(2).isLit());
    EXPECT_FALSE(stage().getProps("switch").withIndex(1).isLit());

    play("give key2\nset capsuleLocation \"g\"\ngoto area3\nwait 1200");
    EXPECT_FALSE(isShown("arcadeHatchLit") || isShown("tubeECapsule") || isShown("tubeEGlow"));
}

TEST_F(Quarters, TheBunkRoomDrawsItsLevelsOnceAndShowsTheHatchAsTheWireLeftIt) {
    addStage("area3-corridor-bedroom", {},
             joined({indexed("liquid", 7),
                     named({"batteryLight"}),
                     {Json{{"id", "hatchOpenLights"}, {"hidden", true}},
                      Json{{"id", "hatchOpenNoLights"}, {"hidden", true}},
                      Json{{"id", "hatchOpenWireLights"}, {"hidden", true}},
                      Json{{"id", "hatchOpenWireNoLights"}, {"hidden", true}}}}));
    play("goto area3-corridor-bedroom");
    // The levels are random, so the text is kept and compared after a second visit, which must not
    // draw again.
    const std::string drawn = flag("game-stages-area3-corridor-bedroom-currentScales");
    EXPECT_THAT(drawn, testing::MatchesRegex(R"(\[[1-7](,[1-7]){6}\])"));
    EXPECT_FALSE(isShown("hatchOpenWireLights") || isShown("hatchOpenNoLights"));
    play("goto elsewhere\ngoto area3-corridor-bedroom");
    EXPECT_EQ(flag("game-stages-area3-corridor-bedroom-currentScales"), drawn);

    play("set game-stages-area3-corridor-bedroom-zodiacPuzzle-hatchUnlocked true");
    // These levels do not solve the tubes, so the hatch shows open because of hatchUnlocked alone.
    // They also put tube 1 at 7, where its liquid has a yScale of 1.1.
    play("set game-stages-area3-corridor-bedroom-currentScales [7,1,1,1,1,1,1]");
    play("goto area3-corridor-bedroom");
    EXPECT_TRUE(isShown("hatchOpenWireLights"));
    EXPECT_DOUBLE_EQ(stage().getProps("liquid").withIndex(1).getVisual()->yScale, 1.1);
    play("give wire8\ngoto area3-corridor-bedroom");
    EXPECT_TRUE(isShown("hatchOpenNoLights") && !isShown("hatchOpenWireLights"));
}

TEST(QuartersStart, ADrawThatComesOutAsTheAnswerIsDrawnAgain) {
    const std::array<int, 3> answer{2, 1, 3};
    // The first two triples equal the answer and the third, 3, 1, 2, does not. The count of nine
    // shows that all three numbers are drawn again, not just one, and at() would throw if a tenth
    // were asked for.
    const std::vector<int> draws{2, 1, 3, 2, 1, 3, 3, 1, 2};
    std::size_t next = 0;
    EXPECT_EQ(game::area3::drawUnlike(answer, [&] { return draws.at(next++); }),
              (std::array<int, 3>{3, 1, 2}));
    EXPECT_EQ(next, 9U);
}

TEST_F(Quarters, TheTubesMakeTheirOwnLevelsAndBothLocksJudgeWhatIsStoredWhenBuilt) {
    addStage("area3-corridor-bedroom-zodiacPuzzle", {"tamsel"},
             joined({indexed("liquid", 7), indexed("button", 7), indexed("tube", 7),
                     named({"hatchOpenLights", "hatchOpenNoLights", "hatchOpenWireLights",
                            "hatchOpenWireNoLights"})}));
    play("goto area3-corridor-bedroom-zodiacPuzzle");
    const std::string drawn = flag("game-stages-area3-corridor-bedroom-currentScales");
    EXPECT_THAT(drawn, testing::MatchesRegex(R"(\[[1-7](,[1-7]){6}\])"))
        << "made here, as the bunk room was never visited";
    // A start equal to the answer would open the hatch with nothing done.
    EXPECT_NE(drawn, "[5,2,7,4,1,6,2]");
    EXPECT_EQ(flag("game-stages-area3-corridor-bedroom-zodiacPuzzle-hatchUnlocked"), "null");

    // The goto enters the stage it is already on, which builds it again. No control is touched, so
    // the verdict must come from the stored levels.
    play("set game-stages-area3-corridor-bedroom-currentScales [5,2,7,4,1,6,2]");
    play("goto area3-corridor-bedroom-zodiacPuzzle");
    EXPECT_EQ(flag("game-stages-area3-corridor-bedroom-zodiacPuzzle-hatchUnlocked"), "true");

    const std::vector<Json> shapes = faceShapes();
    addStage("area3-poolTable-puzzle-right", {"tamsel"}, shapes);
    addStage("area3-poolTable-puzzle", {"tamsel"}, named({"closedBox", "boxOpen", "key"}));
    // All four faces are stored right, but nothing has judged them yet. Entering one face is
    // enough to set the verdict, and the stage then moves on to the box.
    play(
        R"(set game-stages-area3-poolTable-puzzle-top-currentSequence {"triangle":"on","moon":"on","star":"on"}
            set game-stages-area3-poolTable-puzzle-right-currentSequence {"heart":"on","square":"on"}
            set game-stages-area3-poolTable-puzzle-bottom-currentSequence {"pentagon":"on","heart":"on","circle":"on","star":"on"}
            set game-stages-area3-poolTable-puzzle-left-currentSequence {"triangle":"on","moon":"on","hexagon":"on"}
            goto area3-poolTable-puzzle-right)");
    EXPECT_EQ(flag("game-stages-area3-poolTable-puzzle-allSequencesCorrect"), "true");
    play("wait 600\nexpect stage area3-poolTable-puzzle");
}

TEST_F(Quarters, GlowsticksWithNoCapsuleToRideInAreKeptAndSaySo) {
    addStage("area3-pneumaticTubeF", {"capsule"},
             joined({named({"lever", "leverDown", "capsule", "glow", "noGlow", "windowF"}),
                     {Json{{"id", "tubeAnim"}, {"kind", "animation"}},
                      Json{{"id", "glowsticks"}, {"kind", "animation"}},
                      Json{{"id", "windowAnimCapsule"}, {"kind", "animation"}},
                      Json{{"id", "windowAnimGlowsticks"}, {"kind", "animation"}}}}));
    play("goto area3-pneumaticTubeF");
    // No capsuleLocation has been set, so the capsule is not here. Both uses are refused, for
    // different reasons that the captions tell apart, and the item must still be held at the end.
    EXPECT_FALSE(use("glowsticks", "capsule"));
    EXPECT_EQ(caption(), "They'd need the capsule to ride in, and it isn't here.");
    EXPECT_FALSE(use("glowsticks", "windowF"));
    EXPECT_THAT(caption(), testing::StartsWith("The plate out there is in the dark."));
    play("expect item glowsticks");
}

} // namespace
} // namespace test
