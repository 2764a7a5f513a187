/*
 * Plays the area2 screens as a player would and checks what shows, what sounds, what the caption
 * says and which flags and items are kept. A fixture builds its stages from props written as JSON,
 * and the tests then send commands through play, let time pass with wait, tick or waitUntil, and
 * read the result. The prop helpers look at the current stage, so a test has to go to a stage
 * before asking about its props. Flags outlive a stage, which lets a test set them by hand and
 * enter a puzzle half-way, or leave and return to see what was kept.
 */
#include "engine/display/display.h"
#include "tests/game/scripts/script_rig.h"
#include "zarn/chapters/chapters.h"
#include "zarn/flags/flags.h"
#include "zarn/props/animation.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace test {
namespace {

using adventure::zarn;
using engine::Json;

// The data comes in by value, so the id is written into a copy and replaces one that is already
// there. With no data the result is an object holding just the id.
Json withData(const std::string& id, Json data = Json::object()) {
    data["id"] = id;
    return data;
}

Json animation(const std::string& id) {
    return {{"id", id}, {"animation", true}};
}

class Area2 : public testing::Test, public ScriptRig {
protected:
    static adventure::Prop& prop(std::string_view id) { return stage().getProp(id); }
    static bool isLit(std::string_view id) { return prop(id).isLit(); }
    // Counts the visible props among those sharing an id: ten lights with nine showing give 9, and
    // an id with none showing gives 0.
    static int countShown(std::string_view id) {
        return stage().getProps(id).where(std::mem_fn(&adventure::Prop::isVisible)).size();
    }
    // The cast expects a prop that was declared with "animation" set to true.
    static adventure::Animation& anim(std::string_view id) {
        return prop(id).as<adventure::Animation>();
    }
    // A flag is found by stage name and flag name together, so it can be read while another stage
    // is current. The parameter hides the stage() helper inside this function.
    static bool flag(std::string_view stage, std::string_view name) {
        return zarn->flags().isSet(adventure::Flag<bool>{stage, name});
    }
};

// The vending machine

class VendingMachine : public Area2 {
protected:
    // Ten lights match the ten presses of a full order. The screen is entered last, once both
    // stages exist, because a solved order moves on to the machine's own stage.
    VendingMachine() {
        std::vector<Json> props;
        for (const auto* drink : {"tea", "coffee", "orange", "cola"}) {
            // The four drinks share one command, so the value is what tells them apart.
            props.push_back(withData("button", {{"command", "drink"}, {"value", drink}}));
        }
        // A numbered button carries its number as the command too, which is how order() finds it.
        for (int number = 1; number <= 3; ++number) {
            props.push_back(withData("button", {{"command", number}, {"value", number}}));
        }
        for (const auto* menu : {"starters", "entree", "sweet"}) {
            props.push_back(withData("section", {{"menu", menu}}));
        }
        for (int index = 1; index <= 10; ++index)
            props.push_back(withData("light", {{"index", index}}));
        addStageWithData("area2-vendingMachine-screen", {"stage"}, props);
        addStage("area2-vendingMachine", {"stage", "tamsel"},
                 {"jammedDisks", "hatchLight", "hatchDisks"});
        play("goto area2-vendingMachine-screen");
    }

    /// Drinks by name, and the numbered buttons as "1", "2" and "3".
    void order(std::initializer_list<std::string_view> presses) {
        for (const auto press : presses) {
            // Length separates the two kinds, since no drink has a one-letter name: "2" becomes
            // button[command=2] and "tea" becomes button[value=tea].
            const bool isNumber = press.size() == 1;
            play(fmt::format("click prop:button[{}={}]", isNumber ? "command" : "value", press));
        }
    }

    // Gives the menu of the first visible page, or an empty string when none is open. A second
    // open page would go unnoticed here.
    static std::string openMenu() {
        for (adventure::Prop& page : stage().getProps("section")) {
            if (page.isVisible()) return page.property("menu").text();
        }
        return {};
    }
};

// A number pressed with no menu open opens one, and the next number picks from it. So "1", "1" is
// the starters menu and its first dish, and four drinks with three dishes make 4 + 3 * 2 = 10
// presses. The order is judged on the tenth, which is why the lights are counted after nine.
TEST_F(VendingMachine, AWholeWrongMealLeavesNoMenuOpenSoTheRightOneWorksAtOnce) {
    // The Stoker's Supper: tea, soup, tea, stew, cola, apple tart, coffee.
    order({"tea", "1", "1", "tea", "2", "2", "cola", "3", "2"});
    EXPECT_EQ(countShown("light"), 9);
    order({"coffee"});
    EXPECT_TRUE(isPlaying("generic-accessDenied"));
    EXPECT_THAT(caption(), testing::HasSubstr("nothing")) << "a refusal is not only heard";
    EXPECT_FALSE(flag("area2-vendingMachine", "vendingMachineComplete"));
    EXPECT_EQ(openMenu(), "");
    // This press falls before the reset, so all ten lights stay on: it neither starts a new order
    // nor clears the old one. After 550 ms the count is back to 0.
    order({"tea"});
    EXPECT_EQ(countShown("light"), 10) << "a press while it resets counts for nothing";
    wait(550ms);
    EXPECT_EQ(countShown("light"), 0);

    // The Admiral's Banquet, backwards.
    order({"tea", "3", "3", "coffee", "2", "3", "cola", "1", "2"});
    EXPECT_EQ(countShown("light"), 9);
    EXPECT_EQ(openMenu(), "");
    // The flag is set at once by the tenth press, while the change of stage follows within 550 ms.
    // The disks are still missing then and can be clicked after a further 550 ms, so the two waits
    // must stay separate.
    order({"orange"});
    EXPECT_TRUE(flag("area2-vendingMachine", "vendingMachineComplete"));
    play("wait 550\nexpect stage area2-vendingMachine");
    EXPECT_FALSE(isShown("hatchDisks"));
    // One click on the disks gives both items and takes the prop away.
    play("wait 550\nclick prop:hatchDisks\nexpect item disk6\nexpect item disk3");
    EXPECT_FALSE(isShown("hatchDisks"));
    EXPECT_EQ(caption(), "I picked up some disks.");

    // Coming in afresh rebuilds the props from what was kept: the light is on, and the disks
    // already picked up do not come back.
    play("goto area2-vendingMachine");
    EXPECT_TRUE(isShown("hatchLight") && !isShown("hatchDisks"));
    EXPECT_FALSE(isShown("jammedDisks")) << "the disks have dropped out of the jam";
    play("goto area2-vendingMachine-screen");
    order({"tea"});
    EXPECT_EQ(countShown("light"), 0) << "a solved machine takes no more orders";
    EXPECT_THAT(caption(), testing::HasSubstr("nothing more")) << "and says so";
}

// Nine teas and a "1" fill the ten presses, so the order fails at the moment the starters menu
// opens. The reset clears the lights but leaves the page, and the following "2" is therefore a
// choice from starters rather than the opening of the entree menu.
TEST_F(VendingMachine, AMenuLeftOpenByATryStaysOpenForTheNext) {
    order({"tea", "tea", "tea", "tea", "tea", "tea", "tea", "tea", "tea", "1"});
    EXPECT_EQ(openMenu(), "starters");
    wait(550ms);
    order({"2"});
    EXPECT_EQ(openMenu(), "") << "the button picked the calamari";
    EXPECT_EQ(countShown("light"), 1);
}

// These five presses are the first half of the right order, ending with a menu open.
TEST_F(VendingMachine, AHalfMadeOrderIsLostWithTheScreen) {
    order({"tea", "3", "3", "coffee", "2"});
    EXPECT_EQ(openMenu(), "entree");
    play("click hud:back\nexpect stage area2-vendingMachine\ngoto area2-vendingMachine-screen");
    EXPECT_EQ(countShown("light"), 0);
    EXPECT_EQ(openMenu(), "");
    // Joined to the five from before, these would complete the right order. Five lights and an
    // unset flag show that the count began again from nothing.
    order({"3", "cola", "1", "2", "orange"});
    EXPECT_EQ(countShown("light"), 5) << "the rest of the order counts for nothing by itself";
    EXPECT_FALSE(flag("area2-vendingMachine", "vendingMachineComplete"));
}

// The telephone

class Telephone : public Area2 {
protected:
    // The twelve keys share the id "button" and differ by a one-character value, which dial()
    // selects on. The receiver's stage is entered before the keys, and the tests expect hud:back
    // to lead there again.
    Telephone() {
        std::vector<Json> keys;
        for (const char key : std::string_view("123456789*0#")) {
            keys.push_back(withData("button", {{"value", std::string(1, key)}}));
        }
        addStage("area2-phone", {"stage"}, {"hatchOpen"});
        addStageWithData("area2-phone-buttons", {"stage"}, keys);
        play("goto area2-phone\ngoto area2-phone-buttons");
    }

    // Sends one click per character, in order, with no pause between them beyond what play itself
    // takes.
    void dial(std::string_view keys) {
        for (const char key : keys) play(fmt::format("click prop:button[value={}]", key));
    }
};

// After eight keys the last six are 804638, one digit off, so there is no connection. The six that
// follow push those out and leave 804637. The message is then heard a little over eight seconds
// after the last key.
TEST_F(Telephone, OnlyTheLastSixKeysCountAndTheCallerHearsOneMessage) {
    EXPECT_TRUE(isPlaying("area2-phonePickup"));
    EXPECT_THAT(caption(), testing::HasSubstr("dialling tone")) << "the receiver is not only heard";
    dial("99804638");
    EXPECT_FALSE(isPlaying("area2-phoneConnect"));
    dial("804637");
    wait(50ms);
    EXPECT_TRUE(isPlaying("area2-phoneConnect"));
    EXPECT_EQ(caption(), "* REALLY OBNOXIOUS DIALUP TONE PLAYS *");
    wait(4600ms);
    EXPECT_EQ(caption(), "* IT STILL PLAYS *");
    // Dialled about 4.6 seconds into the call. A restarted call would bring the first caption
    // back, which the next check rules out.
    dial("804637");
    EXPECT_NE(caption(), "* REALLY OBNOXIOUS DIALUP TONE PLAYS *")
        << "dialling again during the call starts no other";
    // The waits add up to about 8.15 seconds since the number was dialled, by which time the
    // dial-up tone has given way to the message.
    wait(3500ms);
    EXPECT_TRUE(isPlaying("bigOrange") && !isPlaying("area2-phoneConnect"));
    EXPECT_TRUE(flag("area2-phone-buttons", "messagePlayed"));
}

// Five keys do nothing and the sixth starts the ringing, so a number is judged once six keys are
// in. Ringing is checked at once, but a connection is given 50 ms to start.
TEST_F(Telephone, AnyOtherSixKeysRingOutUnansweredUntilTheNumberOrTheReceiverGoesDown) {
    dial("12345");
    EXPECT_FALSE(isPlaying("area2-phoneRinging"));
    dial("6");
    EXPECT_TRUE(isPlaying("area2-phoneRinging"));
    EXPECT_EQ(caption(), "* IT RINGS AND RINGS. NOBODY ANSWERS *");
    dial("804637");
    wait(50ms);
    EXPECT_TRUE(isPlaying("area2-phoneConnect"));
    EXPECT_FALSE(isPlaying("area2-phoneRinging")) << "the right number takes over the line";

    play("click hud:back\nexpect stage area2-phone\ngoto area2-phone-buttons");
    // A second wrong number, dialled after hanging up, shows that the line is usable again before
    // the receiver goes down on it.
    dial("000000");
    ASSERT_TRUE(isPlaying("area2-phoneRinging"));
    play("click hud:back");
    EXPECT_FALSE(isPlaying("area2-phoneRinging"));
}

// Seven keys pressed during the call are one more than a full number. If they were counted, the
// six zeros afterwards might not be taken as a number of their own.
TEST_F(Telephone, KeysPressedDuringACallLeaveTheNextWrongNumberToRingOut) {
    dial("804637");
    dial("1234567");
    // The message has to be seen starting before its end is awaited. Without this line the next
    // wait would be met at once, as the message is not yet playing.
    ASSERT_TRUE(waitUntil([] { return isPlaying("bigOrange"); }));
    ASSERT_TRUE(waitUntil([] { return !isPlaying("bigOrange"); }));
    dial("000000");
    EXPECT_TRUE(isPlaying("area2-phoneRinging"));
}

// The five keys and the later "7" would spell 804637 if the digits outlived the hang-up. Dialling
// all six afterwards shows that the telephone still works.
TEST_F(Telephone, AHalfDialledNumberIsForgottenWhenTheReceiverGoesDown) {
    dial("80463");
    play("click hud:back\nexpect stage area2-phone\ngoto area2-phone-buttons");
    dial("7");
    wait(50ms);
    EXPECT_FALSE(isPlaying("area2-phoneConnect"));
    dial("804637");
    wait(50ms);
    EXPECT_TRUE(isPlaying("area2-phoneConnect"));
}

// Two ways out are tried at two moments: hanging up while the line connects, and leaving for
// another stage while the message plays.
TEST_F(Telephone, HangingUpOrLeavingEndsTheCall) {
    dial("804637");
    play("click hud:back\nexpect stage area2-phone");
    EXPECT_TRUE(isPlaying("area2-phonePutdown") && !isPlaying("area2-phoneConnect"));
    // Gives a call that had gone on in the background about the time it needs to reach its
    // message.
    wait(8s);
    EXPECT_FALSE(isPlaying("bigOrange"));

    play("goto area2-phone-buttons");
    dial("804637");
    wait(8100ms);
    // Stops the test here if no message is playing, because the last check would then pass without
    // proving anything.
    ASSERT_TRUE(isPlaying("bigOrange"));
    play("goto elsewhere");
    EXPECT_FALSE(isPlaying("bigOrange"));
}

// The stage to return to depends on where the player came from: area2-sofa if it was the sofa, and
// area2 otherwise, even though "elsewhere" was the stage really left.
TEST_F(Telephone, TheTelephoneLeadsBackToTheSofaWhenEnteredFromIt) {
    addStage("area2-sofa", {});
    for (const auto* way : {"area2-sofa", "elsewhere"}) {
        play(fmt::format("goto {}\ngoto area2-phone", way));
        EXPECT_EQ(zarn->theatre().getPreviousStageName(),
                  std::string_view(way) == "area2-sofa" ? "area2-sofa" : "area2");
    }
    EXPECT_FALSE(isShown("hatchOpen"));
    // The hatch belongs to another stage, so its flag is set by its full path,
    // game-stages-<stage>-<flag>. Entering the telephone again makes the prop follow it.
    play("set game-stages-area2-floorHatch-wheelTurned true\ngoto area2-phone");
    EXPECT_TRUE(isShown("hatchOpen"));
}

// The pocket watch

class PocketWatch : public Area2 {
protected:
    // Both hands share an id and are told apart by size. The stage is not entered here, because
    // setHands() first has to store the angles.
    PocketWatch() {
        addStageWithData("area2-pocketWatch", {"stage"},
                         {withData("hand", {{"size", "big"}}),
                          withData("hand", {{"size", "small"}}), withData("lampOff")});
    }

    static adventure::Prop& hand(std::string_view size) {
        return stage().getProps("hand").with("size", size).first();
    }
    // An unset flag gives -1, which cannot be mistaken for a notch. The size is part of the flag's
    // name, as in handbigRotation.
    static int stored(std::string_view size) {
        return zarn->flags()
            .get(adventure::Flag<int>{"area2-pocketWatch", fmt::format("hand{}Rotation", size)})
            .value_or(-1);
    }
    // The angles are stored before the stage is entered, since the hands take their places from
    // the flags on the way in.
    void setHands(int big, int small) {
        play(fmt::format("set game-stages-area2-pocketWatch-handbigRotation {}\n"
                         "set game-stages-area2-pocketWatch-handsmallRotation {}\n"
                         "goto area2-pocketWatch",
                         big, small));
    }
    /// Screen pixels at `degrees` clockwise from straight up, `reach` content units from the hand.
    std::string around(std::string_view size, double degrees, double reach = 12) {
        // The middle of the hand's content bounds serves as the pivot that angles are measured
        // from.
        const engine::Point centre = hand(size).getVisual()->contentBounds().centre();
        const double radians = degrees * std::numbers::pi / 180;
        // Screen y grows downwards, hence the minus. With a reach of 12, 0 degrees gives (x, y -
        // 12), straight up, and 90 degrees gives (x + 12, y), to the right.
        const engine::Point at{centre.x + std::sin(radians) * reach,
                               centre.y - std::cos(radians) * reach};
        // The press and move commands take pixels, so the point is converted from content units
        // last.
        const engine::Point pixel = engine().display().screen().contentToPixel(at);
        return fmt::format("{} {}", pixel.x, pixel.y);
    }
};

// The big hand moves 6 degrees a tap and the small one 30. From their last notches, 354 + 6 and
// 330 + 30 both come to 360, which must be held as 0. Two more taps take the small hand to 60.
TEST_F(PocketWatch, ATapMovesAHandOnANotchAndRoundPastTwelve) {
    setHands(354, 330);
    play("click prop:hand[size=big]");
    EXPECT_EQ(hand("big").getRotation(), 0);
    play("click prop:hand[size=small]");
    EXPECT_EQ(hand("small").getRotation(), 0);
    play("click prop:hand[size=small]\nclick prop:hand[size=small]");
    EXPECT_EQ(stored("small"), 60);
    // Leaving and returning shows that the hands are placed again from the stored angles.
    play("goto elsewhere\ngoto area2-pocketWatch");
    EXPECT_EQ(std::pair(hand("big").getRotation(), hand("small").getRotation()),
              std::pair(0.0, 60.0));
}

// For the big hand 130 lies between the notches 126 and 132 and is nearer to 132. For the small
// hand 350 is nearer to 360 than to 330, yet a drag stops at 330, unlike a tap, which goes round
// to 0.
TEST_F(PocketWatch, ADragSnapsToTheNearestNotchAndNeverWrapsPastTheLast) {
    setHands(0, 0);
    play(fmt::format("press {}\nmove {}\nmove {}\nrelease", around("big", 0), around("big", 100),
                     around("big", 130)));
    EXPECT_EQ(hand("big").getRotation(), 132);
    play(fmt::format("press {}\nmove {}\nmove {}\nrelease", around("small", 0),
                     around("small", 200), around("small", 350)));
    EXPECT_EQ(hand("small").getRotation(), 330);
    EXPECT_EQ(std::pair(stored("big"), stored("small")), std::pair(132, 330));
}

// Neither angle is a notch, and 400 is more than a full turn. The big hand goes from 359 to 354
// instead of wrapping to 0.
TEST_F(PocketWatch, HandsComeFromAnEditedSaveOntoANotch) {
    setHands(359, 400);
    EXPECT_EQ(hand("big").getRotation(), 354);
    // A remainder of 0 says that the small hand is on some 30-degree notch, without fixing which
    // one. The next check shows that the corrected angle also replaced the stored one.
    EXPECT_EQ(std::fmod(hand("small").getRotation(), 30), 0);
    EXPECT_EQ(stored("small"), hand("small").getRotation());
}

// The camera under the ceiling

class CeilingCamera : public Area2 {
protected:
    // The two wider views share one set of prop names, while the close-up has its own names for
    // the same states. A change made in the close-up has to be carried to the others through kept
    // state.
    CeilingCamera() {
        addStage("area2-ceiling", {"stage"},
                 {"cameraPluggedIn", "cameraUnplugged", "cameraTaken", "camera"});
        addStage("area2-ceiling-camera", {"stage"},
                 {"cameraPluggedIn", "cameraUnplugged", "cameraTaken", "camera"});
        addStage("area2-ceiling-camera-camera", {"stage"},
                 {"unplugged", "taken", "fanAnim", "camera", "nut", "plug"});
    }
};

TEST_F(CeilingCamera, ThePlugFlipsTheCableInEveryViewUntilTheCameraHasGone) {
    play("goto area2-ceiling-camera-camera\nclick prop:plug");
    EXPECT_TRUE(isShown("unplugged"));
    EXPECT_EQ(prop("plug").getVerb(), "insert");
    for (const auto* view : {"area2-ceiling", "area2-ceiling-camera"}) {
        play(fmt::format("goto {}", view));
        EXPECT_TRUE(isShown("cameraUnplugged") && !isShown("cameraPluggedIn")) << view;
        EXPECT_FALSE(isShown("cameraTaken")) << view;
    }

    play("goto area2-ceiling-camera-camera");
    // The spanner is refused here but accepted when it is used on the nut directly below.
    EXPECT_FALSE(use("spanner")) << "not on the plug";
    EXPECT_TRUE(stage().useItem("spanner", prop("nut"), {}));
    // The item arrives just after the spanner's sound has ended, so the test waits for the sound
    // and then 50 ms more.
    ASSERT_TRUE(waitUntil([] { return !isPlaying("area2-spanner"); }, 3s));
    play("wait 50\nexpect item cctvCamera");
    EXPECT_TRUE(isShown("taken") && isShown("fanAnim") && !isShown("plug"));
    EXPECT_EQ(prop("camera").getName(), "|camera bracket.|");
    for (const auto* view : {"area2-ceiling", "area2-ceiling-camera"}) {
        play(fmt::format("goto {}", view));
        // Once the camera is taken, neither cable state may show. The taken prop replaces both,
        // although the plug had been pulled earlier.
        EXPECT_FALSE(isShown("cameraUnplugged") || isShown("cameraPluggedIn")) << view;
        EXPECT_TRUE(isShown("cameraTaken")) << "the camera has gone from " << view;
    }
}

// The spanner is given for real here because the test ends by asking whether it is still held.
TEST_F(CeilingCamera, LeavingWhileTheNutTurnsKeepsTheSpanner) {
    play("goto area2-ceiling\ngive spanner");
    ASSERT_TRUE(stage().useItem("spanner", prop("camera"), {}));
    // Leaves 300 ms into the turn and then waits three seconds, so work that went on without the
    // stage would have time to finish. The spanner must still be held and the camera still plugged
    // in.
    play("wait 300\ngoto elsewhere\nwait 3000\ngoto area2-ceiling\nexpect item spanner");
    EXPECT_TRUE(isShown("cameraPluggedIn"));
}

// The drum

TEST_F(Area2, TheDrumRestsAtEachFaceAndBeepsFromItsSecondStop) {
    addStageWithData("area2-cylinderClue", {"stage"},
                     {withData("paper"),
                      withData("button"),
                      {{"id", "anim"}, {"animation", true}, {"frames", 51}, {"ticks", 1}}});
    play("goto area2-cylinderClue");
    // Both conditions are needed, because a running drum also passes through the frame it will
    // rest on. The wait gives up after three seconds.
    const auto restsAt = [this](int frame) {
        return waitUntil(
            [&] { return anim("anim").isStopped() && anim("anim").getFrame() == frame; }, 3s);
    };
    EXPECT_TRUE(anim("anim").isStopped() && anim("anim").getFrame() == 1);
    play("click prop:button");
    ASSERT_TRUE(restsAt(8));
    EXPECT_FALSE(isPlaying("generic-beep")) << "the first stop is silent";
    // The drum is still resting at 8 a second later, so the press has not hurried it. It then
    // reaches 15 without another press.
    play("click prop:button\nwait 1000");
    EXPECT_EQ(anim("anim").getFrame(), 8) << "a press during a run changes nothing";
    ASSERT_TRUE(restsAt(15));
    EXPECT_TRUE(isPlaying("generic-beep"));
    // There are no presses in this loop: one press carries the drum through all the remaining
    // stops.
    for (const int stop : {22, 29, 36, 43, 51}) ASSERT_TRUE(restsAt(stop));
    wait(2500ms);
    EXPECT_EQ(anim("anim").getFrame(), 51) << "the end of the travel waits for a press";
    // From the end of the travel a press sends the drum backwards, so the first rest is at 43.
    play("click prop:button");
    ASSERT_TRUE(restsAt(43));

    EXPECT_FALSE(isShown("paper"));
    EXPECT_TRUE(use("paper"));
    EXPECT_TRUE(isShown("paper") && flag("area2-cylinderClue", "paperPlaced"));
}

// The valve hatch

TEST_F(Area2, TheWheelGoesOnTheHatchAndOneTurnOpensItForGood) {
    addStage("area2-floorHatch", {"stage", "tamsel"}, {"wheel", "wheelTurned"});
    addStage("area2-floorHatch-open", {"stage"}, {"hatch"});
    addStage("area4", {});
    play("goto area2-floorHatch");
    EXPECT_FALSE(isShown("wheel"));
    EXPECT_FALSE(use("spanner"));
    EXPECT_TRUE(use("wheel"));
    play("goto elsewhere\ngoto area2-floorHatch");
    EXPECT_TRUE(isShown("wheel") && !isShown("wheelTurned")) << "the wheel waits to be turned";
    EXPECT_FALSE(flag("area2-floorHatch", "wheelTurned"));
    play("click prop:wheel");
    EXPECT_TRUE(isShown("wheelTurned") && flag("area2-floorHatch", "wheelTurned"));
    play("click prop:wheel\nwait 600\nexpect stage area2-floorHatch-open");

    // Starts from chapter 3 so that the step to 4 made by the hatch can be seen.
    zarn->chapters().setCurrent(3);
    play("click prop:hatch\nsettle\nexpect stage area4");
    EXPECT_EQ(zarn->chapters().getCurrent(), 4);
}

// The room

class Wardroom : public Area2 {
protected:
    Wardroom() {
        std::vector<Json> props;
        for (const auto* id : {"diver",
                               "cameraPluggedIn",
                               "cameraUnplugged",
                               "cameraTaken",
                               "wheel",
                               "hatch",
                               "hatchOpen",
                               "hatchLid",
                               "paperCutout",
                               "lampOff",
                               "tvAnim1",
                               "tvAnim2",
                               "tvAnim3",
                               "tvAnim1HatchOpen",
                               "tvAnim2HatchOpen",
                               "tvAnim3HatchOpen",
                               "leftTubeCapsule",
                               "leftTubeGlowsticks",
                               "leftTubeGlow",
                               "rightTubeCapsule",
                               "rightTubeGlowsticks",
                               "rightTubeGlow",
                               "vendingLightOn",
                               "vendingFloppyDisks",
                               "batteryLight",
                               "playButton",
                               "playLight"}) {
            props.push_back(withData(id));
        }
        // Index 0 is the diver, so "diver" must stay first in the list above or the description
        // lands on another prop.
        props[0]["description"] = "Sealed tight.";
        // These two are real animations because a test asks whether they are paused.
        props.push_back(animation("staticAnim"));
        props.push_back(animation("staticAnimHatchOpen"));
        addStageWithData("area2", {"stage", "tamsel", "capsule"}, props);
    }
};

// The item alone decides this: the test gives the camera without visiting the ceiling, and the
// room follows when it is next entered.
TEST_F(Wardroom, TheCameraIsGoneFromTheCeilingOnceTaken) {
    play("goto area2");
    EXPECT_TRUE(isShown("cameraPluggedIn") && !isShown("cameraTaken"));
    play("give cctvCamera\ngoto elsewhere\ngoto area2");
    EXPECT_TRUE(isShown("cameraTaken") && !isShown("cameraPluggedIn"));
}

// The first click still gives the description, and the second gives the new line. The name is read
// after leaving and returning, which shows that the change is kept.
TEST_F(Wardroom, TheDiverIsRenamedAtTheFirstLookForGood) {
    play("goto area2\nclick prop:diver");
    EXPECT_EQ(caption(), "Sealed tight.");
    play("wait 4000\nclick prop:diver");
    EXPECT_EQ(caption(), "Looks like they might be pining for the fjords.");
    play("goto elsewhere\ngoto area2");
    EXPECT_EQ(prop("diver").getName(), "|ex-diver|");
}

TEST_F(Wardroom, TheWheelSitsOnTheShutHatchAndGoesUpWithTheLid) {
    play("set game-stages-area2-floorHatch-wheelPlaced true\ngoto area2");
    EXPECT_TRUE(isShown("wheel") && !isShown("hatchLid"));
    // Both flags are now true, as wheelPlaced was never cleared. The turned state has to win, or
    // the wheel would show along with the raised lid.
    play("set game-stages-area2-floorHatch-wheelTurned true\ngoto elsewhere\ngoto area2");
    EXPECT_TRUE(isShown("hatchLid") && !isShown("wheel")) << "no wheel over the open well";
}

TEST_F(Wardroom, OnlyTheStaticThatSuitsTheHatchShowsAndItMoves) {
    for (const bool isOpen : {false, true}) {
        play(fmt::format("set game-stages-area2-floorHatch-wheelTurned {}\ngoto area2", isOpen));
        const auto* shown = isOpen ? "staticAnimHatchOpen" : "staticAnim";
        const auto* other = isOpen ? "staticAnim" : "staticAnimHatchOpen";
        EXPECT_TRUE(isShown(shown) && !anim(shown).isPaused());
        EXPECT_FALSE(isShown(other));
        EXPECT_EQ(isShown("hatchLid"), isOpen);
    }
    // The loop ended with the hatch open, so the pictures expected now are the HatchOpen ones.
    play("set game-stages-area2-tv-clueRevealed true\ngoto area2");
    EXPECT_FALSE(isShown("staticAnim") || isShown("staticAnimHatchOpen"));
    // The sum says that exactly one picture shows, not which of the three it is.
    EXPECT_EQ(countShown("tvAnim1HatchOpen") + countShown("tvAnim2HatchOpen") +
                  countShown("tvAnim3HatchOpen"),
              1);
}

// Station "c" puts the capsule in the left tube and "g" in neither. The glow starts dark and is
// lit after 550 ms.
TEST_F(Wardroom, TheCapsuleBlinksAtItsStationAndTheDisksWaitInTheMachine) {
    play("set capsuleLocation \"c\"\ngoto area2");
    EXPECT_TRUE(isShown("leftTubeCapsule") && !isShown("rightTubeCapsule"));
    EXPECT_FALSE(isShown("leftTubeGlow"));
    wait(550ms);
    EXPECT_TRUE(isShown("leftTubeGlow"));

    play("set capsuleLocation \"g\"\ngoto area2");
    EXPECT_EQ(countShown("leftTubeCapsule") + countShown("rightTubeCapsule"), 0);

    play("set game-stages-area2-vendingMachine-vendingMachineComplete true\ngoto area2");
    EXPECT_TRUE(isShown("vendingLightOn") && isShown("vendingFloppyDisks"));
    // Holding disk6 is enough to empty the machine in the picture, while its light depends on the
    // solved flag and stays on.
    play("give disk6\ngoto area2");
    EXPECT_TRUE(isShown("vendingLightOn") && !isShown("vendingFloppyDisks"));
}

// The television and the sofa

TEST_F(Area2, TheTapeIsTakenAtOnceAndShownASecondLater) {
    addStageWithData("area2-tv", {"stage"},
                     {withData("tv"), animation("static"), animation("clue"), withData("fakeClue"),
                      withData("fakeClue"), withData("fakeClue"), withData("fakeClue"),
                      withData("fakeClue"), withData("fakeClue"), withData("batteryLight"),
                      withData("playButton"), withData("playLight")});
    play("goto area2-tv\nclick prop:tv");
    EXPECT_EQ(caption(), "There's never anything good on.");
    EXPECT_TRUE(isShown("static") && !isShown("clue"));
    EXPECT_TRUE(use("vhsTape"));
    EXPECT_TRUE(flag("area2-tv", "clueRevealed"));
    EXPECT_TRUE(isShown("static"));
    wait(1050ms);
    EXPECT_TRUE(isShown("clue") && !isShown("static"));
}

TEST_F(Area2, AShortFilmRunsOnceBeforeEachRoundOfStills) {
    // The real film has three frames, fewer than the run's usual starting frame.
    std::vector<Json> props{withData("tv"),
                            animation("static"),
                            {{"id", "clue"}, {"animation", true}, {"frames", 3}, {"ticks", 3}}};
    for (int still = 0; still < 6; ++still) props.push_back(withData("fakeClue"));
    addStageWithData("area2-tv", {"stage"}, props);
    play("set game-stages-area2-tv-clueRevealed true\ngoto area2-tv");
    EXPECT_FALSE(anim("clue").isPaused()) << "the tape runs on coming in";
    // A round of ten stills takes under ten seconds; two rounds running side by side would set
    // the film going twice at each round's end.
    int runs = 1;
    bool wasRunning = true;
    for (int frame = 0; frame < 25 * 60; ++frame) {
        tick();
        const bool isRunning = !anim("clue").isPaused();
        // Counts the change from paused to running, so a run lasting many ticks adds 1. The run on
        // entry and one after each of two finished rounds make 3.
        if (isRunning && !wasRunning) ++runs;
        wasRunning = isRunning;
    }
    EXPECT_EQ(runs, 3);
}

// A lifted cushion hides its flat twin, so one lifted leaves two flat. Clicking the right one must
// also lower the left, or two lifted cushions would show.
TEST_F(Area2, OneCushionLiftsAtATimeAndAllAreDownOnReturn) {
    std::vector<Json> props;
    for (const auto* cushion : {"left", "middle", "right"}) {
        props.push_back(withData("liftedCushion", {{"cushion", cushion}}));
        props.push_back(withData("cushion", {{"cushion", cushion}}));
    }
    addStageWithData("area2-sofa", {"stage"}, props);
    play("goto area2-sofa\nclick prop:cushion[cushion=left]");
    EXPECT_EQ(countShown("cushion"), 2);
    play("click prop:cushion[cushion=right]");
    EXPECT_TRUE(stage().getProps("liftedCushion").with("cushion", "right").first().isVisible());
    EXPECT_EQ(countShown("liftedCushion"), 1);
    play("click prop:liftedCushion[cushion=right]");
    EXPECT_EQ(countShown("cushion"), 3);
    play("click prop:cushion[cushion=middle]\ngoto elsewhere\ngoto area2-sofa");
    EXPECT_EQ(countShown("cushion"), 3);
}

} // namespace
} // namespace test
