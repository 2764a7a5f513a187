/*
 * Checks how pointers, keys and controllers turn into presses, releases and item uses on props,
 * and how the developer's tools take over the pointer. The tests drive the fixture game with lines
 * of input, then read the clicks its scripts noted and compare them in order. Reading them empties
 * the journal, so each check covers what happened since the one before.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/input/input.h"

namespace test {
namespace {

using namespace adventure;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> clicks(FixtureGame& game) {
    const auto heard = game.journal().about({"press", "release", "use"});
    // Empties the whole journal, not just the entries returned; a bare call is a way to forget the
    // clicks of a setup.
    game.journal().entries.clear();
    return heard;
}

TEST(Pointer, PlaysTheDeskOnEveryKindOfDevice) {
    for (const GameOptions& options :
         {GameOptions{.profile = "desktop"}, GameOptions{.profile = "phone"},
          GameOptions{.profile = "console"},
          GameOptions{.profile = "console", .isByController = true}}) {
        SCOPED_TRACE(options.profile + (options.isByController ? " by controller" : ""));
        FixtureGame game(options);
        game.play("goto hall\nclick prop:knob");
        EXPECT_THAT(clicks(game), ElementsAre("hall press knob", "hall release knob"));

        game.play("click prop:desk\nsettle\nexpect stage hall-desk");
        // The pointer ends up 70 units below the middle, off the slider's line, and the drag must
        // still follow it. Just the 25 across is stored.
        game.play("press prop:slider\nmove " + game.at(25, 70) + "\nrelease");
        // The restart falls between the two buttons, so the final pattern needs the first light to
        // have been kept.
        game.play(R"(
            expect flag game-stages-hall-desk-sliderOffset 25
            click prop:button[index=1]
            restart
            goto hall-desk
            click prop:button[index=3]
            expect flag game-stages-hall-desk-litButtons [true,false,true]
        )");
        EXPECT_EQ(game.stage().getProp("slider").getX(), display().screen().centre().x + 25);
        // Longer than the 500 ms that the desk waits after it is solved.
        game.play("wait 600\nsettle\nexpect stage hall");
    }
}

TEST(Pointer, KeysAndControllersStepFromPropToPropAndGoBack) {
    struct Controls {
        const char* profile;
        std::string left, interact, back;
        bool isByController = false;
    };
    for (const Controls& controls : std::initializer_list<Controls>{
             {"desktop", "key left", "key enter", "key deleteBack"},
             {"desktop", "pad left", "pad buttonA", "pad leftShoulderButton1"},
             {"console", "pad left", "pad buttonA", "pad leftShoulderButton1"},
             // The driver finds the console's buttons for the keys.
             {"console", "key left", "key enter", "key deleteBack", true}}) {
        SCOPED_TRACE(controls.profile + (" " + controls.left));
        FixtureGame game({.profile = controls.profile, .isByController = controls.isByController});
        // Clicking the lamp fixes where the stepping starts: two steps to the left lead from it to
        // the door.
        game.play("goto hall\nclick prop:lamp\nwait 100");
        clicks(game);
        game.play(controls.left + "\n" + controls.left + "\n" + controls.interact);
        EXPECT_THAT(clicks(game), ElementsAre("hall press door", "hall release door"));
        game.play("settle\nexpect stage vault\n" + controls.back + "\nsettle\nexpect stage hall");
    }
}

TEST(Pointer, APressedPropKeepsTheHighlightAndIsTheOneReleased) {
    FixtureGame game;
    game.play("goto hall\nmove prop:lamp");
    Prop& lamp = game.stage().getProp("lamp");
    EXPECT_TRUE(lamp.isHighlighted());
    // The pointer is over the lamp, yet the knob stays the primary prop and gets the release.
    game.play("press prop:knob\nmove prop:lamp");
    EXPECT_FALSE(lamp.isHighlighted());
    EXPECT_EQ(game.theatre().getPrimaryProp()->getID(), "knob");
    game.play("release");
    EXPECT_THAT(clicks(game), ElementsAre("hall press knob", "hall release knob"));
    game.play("move " + game.at(0, -100));
    EXPECT_EQ(game.theatre().getPrimaryProp(), nullptr);
}

TEST(Pointer, AHighlightedPropStopsAnsweringWhenItIsPutAway) {
    FixtureGame game;
    // std::function calls member functions and lambdas alike, so each way is simply given the
    // prop.
    const std::vector<std::function<void(Prop&)>> waysToPutAway{
        &Prop::hide, &Prop::disable, [](Prop& prop) { prop.markAsScenery(); },
        [](Prop& prop) { prop.getStage()->removeProp(prop, true); }};
    for (const auto& putAway : waysToPutAway) {
        game.play("goto hall\nmove prop:lamp");
        // The lamp is put away while it is still highlighted, with no movement in between that
        // would refresh the highlight.
        putAway(game.stage().getProp("lamp"));
        // Aimed at the lamp's place rather than at the prop, which one of the ways has removed.
        game.play("click " + game.at(60, 0));
        EXPECT_THAT(clicks(game), IsEmpty());
    }
}

TEST(Pointer, AReleaseThatNeverArrivesDoesNotSpoilTheNextClick) {
    FixtureGame game;
    const auto loseRelease = [&] {
        // While input is disabled the game does not hear the release, so the prop stays pressed as
        // far as it knows.
        zarn->input().disable();
        game.play("move " + game.at(0, -100) + "\nrelease");
        zarn->input().enable();
        game.tick(2);
    };
    game.play("goto hall\npress prop:door");
    loseRelease();
    // The slider is the harder case, because its press also takes the stage's focus; the button
    // must get the next click even so.
    game.play("click prop:desk\nsettle\nexpect stage hall-desk\npress prop:slider");
    loseRelease();
    game.play("click prop:button[index=2]");
    game.play("expect flag game-stages-hall-desk-litButtons [false,true,false]");
}

TEST(Pointer, AConsumedItemUseTakesThePlaceOfTheRelease) {
    FixtureGame game;
    // Uses up the item on the knob alone. Elsewhere the answer is false and the release follows
    // the use.
    game.journal().hook = [](const std::string& entry) { return entry == "hall use knob"; };
    game.play("goto hall\ngive scissors");
    const auto takeScissors = [] {
        zarn->inventory().open(true);
        zarn->inventory().selectItem("scissors");
    };
    takeScissors();
    game.play("click prop:knob");
    EXPECT_THAT(clicks(game), ElementsAre("hall press knob", "hall use knob"));
    EXPECT_FALSE(game.stage().getProp("knob").isPressed());

    takeScissors();
    game.play("click prop:lamp");
    EXPECT_THAT(clicks(game), ElementsAre("hall press lamp", "hall use lamp", "hall release lamp"));
    EXPECT_EQ(zarn->inventory().getCurrentlySelectedItemID(), std::nullopt);

    // Where there is no named prop, the stage's "blank" is offered the item.
    EXPECT_FALSE(game.theatre().useItemAtPosition("scissors", {.position = {5, 5}}));
    EXPECT_THAT(clicks(game), ElementsAre("hall use blank"));
}

TEST(DeveloperTools, DragPropsAndDrawPolygons) {
    FixtureGame game({.isSimulator = true});
    // With f3 on, the press grabs the lamp itself, which turns half transparent, and no script
    // hears of it.
    game.play("goto hall\nkey f3\npress " + game.at(60, 0) + "\nmove " + game.at(60, -80));
    Prop& lamp = game.stage().getProp("lamp");
    EXPECT_EQ(lamp.getAlpha(), 0.5);
    game.play("release\nkey f3");
    EXPECT_EQ(lamp.getAlpha(), 1);
    EXPECT_NEAR(lamp.getY(), display().screen().centre().y - 80, 0.5);
    EXPECT_THAT(clicks(game), IsEmpty());

    Pondrel::input().setButtonPhase("f6", Pondrel::ButtonPhase::Down);
    // Four clicks with f6 held become the corners of a new prop, whose lower edge slants from
    // (-100, -50) up to (0, -110).
    for (const Point corner : {Point{-100, -130}, {0, -130}, {0, -110}, {-100, -50}}) {
        game.play("click " + game.at(corner.x, corner.y));
    }
    Pondrel::input().setButtonPhase("f6", Pondrel::ButtonPhase::Up);
    // At x = -97 the edge lies at -51.8, so -57 is inside. At x = -10 it lies at -104, so -70 is
    // outside, though still within the bounding box. One click of the two is heard, which shows
    // that the true outline is tested.
    game.play("wait 100\nclick " + game.at(-97, -57) + "\nclick " + game.at(-10, -70));
    EXPECT_THAT(clicks(game), ElementsAre("hall press prop7", "hall release prop7"));

    game.play("key f5");
    // The drawn prop belongs to the running stage alone and is gone after f5.
    EXPECT_EQ(game.stage().findProp("prop7"), nullptr);
}

} // namespace
} // namespace test
