/*
 * Feeds raw key, mouse, wheel and axis events to the platform and checks what the input library
 * makes of them. Events only record what happened; a button's state moves on when update() runs,
 * so nearly every button test alternates events with frames. The fixture's listener collects the
 * resulting states and action names in the order they were told.
 */
#include "zarn/libs/input/input.h"

#include "engine/display/display.h"
#include "engine/input/input.h"
#include "tests/support/test_services.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using ::testing::ElementsAre;
using enum ButtonState;

class InputTest : public ::testing::Test, public test::TestServices {
protected:
    InputTest() {
        input().init();
        input().button.listen(owner, [this](const ButtonEvent& event) {
            states.push_back(event.state);
            actions.push_back(event.button);
        });
    }

    // Returns whether a listener caught the key, which only the back button test looks at.
    bool key(const std::string& name, bool isDown, int player = 0) {
        return platform().input().key.emit(
            {.keyName = name, .isDown = isDown, .playerNumber = player});
    }

    void update(int count = 1) {
        for (int frame = 0; frame < count; ++frame) input().update();
    }

    std::vector<ButtonState> states;
    std::vector<std::string> actions;
    // Declared last and so destroyed first, before the vectors that the listener appends to.
    engine::Owner owner;
};

// A state is told once, on the frame that enters it. In "v.^.v.." the second press comes while the
// button is JustReleased, so frame three goes straight to Pressed with no second JustPressed. In
// "v..^v.." the release and press fall between two frames and go unnoticed.
TEST_F(InputTest, AButtonMovesOnByOneStepAFrame) {
    // "v" presses the key, "^" releases it and "." is a frame.
    const std::vector<std::pair<std::string, std::vector<ButtonState>>> cases{
        {"v...^...", {JustPressed, Pressed, JustReleased, Released}},
        {"v.^..", {JustPressed, JustReleased, Released}},
        {"v.^.v..", {JustPressed, JustReleased, Pressed}},
        {"v..^v..", {JustPressed, Pressed}},
        {"^..v^..", {JustReleased, Released}},
    };
    for (const auto& [steps, expected] : cases) {
        // Resets the button states between cases; the listener added in the constructor survives
        // it.
        input().init();
        states.clear();
        for (const char step : steps) {
            if (step == '.') {
                update();
            } else {
                key("k", step == 'v');
            }
        }
        EXPECT_EQ(states, expected) << steps;
    }
}

TEST_F(InputTest, AnActionFollowsAnyOfItsButtonsAndAButtonTellsEachOfItsActions) {
    input().registerAction("interact", {"primary", "buttonA"});
    input().registerAction("select", {"buttonA"});
    key("buttonA", true, 1);
    update();
    EXPECT_THAT(actions, ElementsAre("interact", "select"));
    EXPECT_TRUE(input().wasButtonJustPressed("interact"));
    // JustPressed and Pressed exclude each other, so on its first frame a button isn't yet
    // "pressed".
    EXPECT_FALSE(input().isButtonPressed("interact"));

    pressMouse({10, 10});
    // Two frames take the mouse button from JustPressed to Pressed. It then holds "interact" down
    // while buttonA is let go, whereas "select", which has only buttonA, is released.
    update(2);
    key("buttonA", false, 1);
    update();
    EXPECT_TRUE(input().isButtonPressed("interact"));
    EXPECT_TRUE(input().wasButtonJustReleased("select"));
    EXPECT_FALSE(input().isButtonPressed("interact", 2));
    EXPECT_FALSE(input().isButtonReleased("unbound"));
}

TEST_F(InputTest, AWheelNotchPressesAndReleasesItsButtonWhateverElseSharesTheAction) {
    input().registerAction("scrollUp", {"scrollUp", "pageUp"});
    key("pageUp", false);
    // Brings pageUp to rest in Released, so the action already has a settled button when the wheel
    // turns.
    update(2);
    for (int notch = 0; notch < 2; ++notch) {
        states.clear();
        platform().input().post(engine::raw::Wheel{{0, 1}});
        deliverInput();
        tick();
        // Six frames are more than the four states need, which shows that the notch ends by
        // itself. The second round shows that it can be repeated.
        update(6);
        EXPECT_THAT(states, ElementsAre(JustPressed, Pressed, JustReleased, Released));
    }
}

TEST_F(InputTest, TheMouseHasNoPositionUntilItReports) {
    EXPECT_FALSE(input().getMousePosition());
    // With no report yet, the single coordinate falls back to the middle of the screen, while the
    // position as a whole is empty.
    EXPECT_EQ(input().getMouseX(), display().screen().centre().x);
    moveMouse({30, 40});
    EXPECT_NEAR(input().getMouseX(), 30, 0.5);
    EXPECT_NEAR(input().getMouseY(), 40, 0.5);
}

TEST_F(InputTest, OnlyTheBackKeyIsCaughtAndItStillCountsAsAButton) {
    EXPECT_FALSE(key("back", true));
    input().shouldBackButtonBeCaught(true);
    EXPECT_TRUE(key("back", true));
    EXPECT_FALSE(key("escape", true));
    update();
    EXPECT_TRUE(input().wasButtonJustPressed("back"));
}

TEST_F(InputTest, AMappingRenamesButtonsAndSeparatesTheSticks) {
    platform().input().axis.emit({.axis = 4, .value = -1});
    // Straight up is given as 360 and not 0.
    EXPECT_EQ(input().getStickAngle(ThumbStick::Left), 360);
    platform().input().axis.emit({.axis = 2, .value = 0});
    EXPECT_FALSE(input().getStickAngle(ThumbStick::Right));

    input().mapControls({.buttons = {{"button7", "start"}}, .axis = {{{1, 2}, {3, 4}}}});
    platform().input().axis.emit({.axis = 3, .value = -0.5});
    EXPECT_EQ(input().getStickDistance(ThumbStick::Left), 0);
    // Axis 3 at -0.5 points left, which is 270, and the offset of 10 makes 280. The earlier -1 on
    // axis 4 must not carry over as the right stick's height, or the angle would be about 343.
    EXPECT_EQ(input().getStickAngle(ThumbStick::Right, 10), 280);
    key("button7", true, 9);
    update();
    EXPECT_THAT(actions, ElementsAre("start"));
}

TEST_F(InputTest, ControllersAreFoundByTheirPlayer) {
    int vibrations = 0;
    platform().input().connect(ControllerType::nimbus);
    platform().input().connect(ControllerType::switchPro, [&] { ++vibrations; });
    for (const int player : {1, 2, 3}) input().vibrateDevice(player);

    // Only player 2 has a vibration callback: player 1's controller has none and player 3 isn't
    // connected.
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(input().getPlayerCount(), 2);
    EXPECT_EQ(input().getControllerTypeFromPlayerNumber(2), "Pro Controller");
    // With no player number set, the number at the end of the descriptor is used; "Pad" has none
    // and so gives nothing.
    EXPECT_EQ(input().getPlayerNumberFromDevice({.descriptor = "Pad 3", .playerNumber = 0}), 3);
    EXPECT_FALSE(input().getPlayerNumberFromDevice({.descriptor = "Pad", .playerNumber = 0}));
}

} // namespace
} // namespace Pondrel
