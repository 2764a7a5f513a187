/*
 * Pushes hand-made SDL events, and the moves of a virtual SDL controller, through SDL's real queue
 * and checks what Input tells its listeners. An event goes from SDL_PushEvent or a virtual
 * joystick into SDL, is picked up by the engine in a tick, and ends in the fixture's `heard` and
 * `axes`. Nothing arrives without a tick, so the tests push first, tick a few times and then
 * compare.
 */
#include "engine/input/input.h"
#include "tests/support/test_engine.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

/// An engine that reads the desktop's events, from a desktop that is only in memory.
struct DevicesTest : testing::Test, test::TestEngine {
    // Static because it is handed to the TestEngine base before any member of the fixture exists.
    // The hint is needed because SDL otherwise drops joystick events while no window of the
    // program has the focus.
    static void readRealInput(Environment& environment) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        environment.isOffscreen = false;
    }

    // Key events are kept as "+name" for a press and "-name" for a release. Of an axis just the
    // latest value is kept, under its number.
    DevicesTest() : TestEngine(readRealInput) {
        input.key.listen(owner, [this](const KeyEvent& key) {
            heard.push_back(fmt::format("{}{}", key.isDown ? '+' : '-', key.keyName));
        });
        input.axis.listen(owner, [this](const AxisEvent& axis) { axes[axis.axis] = axis.value; });
        tick();
    }

    void push(SDL_Event event) {
        SDL_PushEvent(&event);
        tick(3);
    }

    Input& input = engine().input();
    Owner owner;
    std::vector<std::string> heard;
    std::map<int, double> axes;
};

TEST_F(DevicesTest, AControllerComesAndGoesAndLeavesNothingHeld) {
    // Other devices may already be listed, so the test compares with this count and not with zero.
    const std::size_t others = input.devices().size();
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    tick(3);
    ASSERT_EQ(input.devices().size(), others + 1);
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // A trigger uses the whole range of its axis, so it rests at the minimum, and a raw 0 would be
    // half pulled. What this setting up makes the listeners hear is cleared before the real
    // checks.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    tick(3);
    heard.clear();

    // The button gets ticks of its own, which fixes its place before the trigger in `heard`.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    tick(3);
    // 2000 of 32767 is about 0.06 of the way and must read as 0, while the other stick at its
    // minimum, -32768, must read as exactly -1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 2000);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    tick(3);
    EXPECT_THAT(heard, ElementsAre("+buttonA", "+rightShoulderButton2"));
    EXPECT_EQ(axes[1], 0) << "a stick that barely moves is at rest";
    EXPECT_EQ(axes[4], -1);

    heard.clear();
    // The pad goes while its button, trigger and stick are still held. Each must be let go by an
    // event, in either order for the two keys, or a game would see them held for ever.
    SDL_JoystickDetachVirtual(index);
    tick(5);
    EXPECT_EQ(input.devices().size(), others);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("-buttonA", "-rightShoulderButton2"));
    EXPECT_EQ(axes[4], 0);
}

TEST_F(DevicesTest, KeysAreNamedByWhatTheyTypeOrElseByTheirPlace) {
    // The first key sits where Y is but types z, so it is "z". The second types a Cyrillic letter,
    // so it falls back on its place and is "a". The mute key gives no event at all.
    constexpr SDL_Keycode cyrillicEf = 0x444;
    const std::pair<SDL_Scancode, SDL_Keycode> keys[] = {{SDL_SCANCODE_Y, SDLK_z},
                                                         {SDL_SCANCODE_A, cyrillicEf},
                                                         {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},
                                                         {SDL_SCANCODE_MUTE, SDLK_MUTE}};
    for (const auto& [place, code] : keys) {
        SDL_Event event{.type = SDL_KEYDOWN};
        event.key.state = SDL_PRESSED;
        event.key.keysym.scancode = place;
        event.key.keysym.sym = code;
        push(event);
    }
    EXPECT_THAT(heard, ElementsAre("+z", "+a", "+escape"));
}

TEST_F(DevicesTest, TheFirstFingerIsTheMouseAndEachOtherHasItsOwnId) {
    input.setMultitouch(true);
    input.mouse.listen(owner, [this](const MouseEvent& mouse) {
        if (mouse.isPrimaryDown) heard.emplace_back("mouse");
    });
    input.touch.listen(owner, [this](const TouchEvent& touch) {
        heard.push_back(fmt::format("{} at {:.0f}", touch.id, touch.position.y));
    });
    // SDL's finger ids are arbitrary numbers, and 70 and 71 come out as 0 and 1. SDL gives
    // positions as fractions, so 0.5 of a content height of 320 is 160.
    for (const int finger : {70, 71}) {
        SDL_Event event{.type = SDL_FINGERDOWN};
        event.tfinger.fingerId = finger;
        event.tfinger.y = 0.5;
        push(event);
    }
    EXPECT_THAT(heard, ElementsAre("mouse", "0 at 160", "1 at 160"));
}

TEST_F(DevicesTest, EveryNotchOfABatchIsKeptAndFollowedByAZero) {
    std::vector<double> scrolls;
    input.mouse.listen(owner, [&](const MouseEvent& mouse) { scrolls.push_back(mouse.scroll.y); });
    SDL_Event wheel{.type = SDL_MOUSEWHEEL};
    // The 2 becomes two events of 1, and the 0 gives no event. That leaves four notches, each
    // followed by its zero, which makes eight events.
    for (const int notches : {2, 0, 1, -1}) {
        wheel.wheel.y = notches;
        SDL_PushEvent(&wheel);
    }
    tick(10);
    EXPECT_THAT(scrolls, ElementsAre(1, 0, 1, 0, 1, 0, -1, 0));
}

// Spread over a tick each, 100 notches would keep later input waiting for 100 ticks or more. The
// queue must be empty after 10, yet with more than one notch seen. The single notch afterwards
// must count once, which shows that nothing of the burst is left over.
TEST_F(DevicesTest, ASpinningWheelHoldsUpTheInputBehindItOnlyBriefly) {
    int notches = 0;
    input.mouse.listen(owner, [&](const MouseEvent& mouse) { notches += mouse.scroll.y > 0; });
    SDL_Event notch{.type = SDL_MOUSEWHEEL};
    notch.wheel.y = 1;
    for (int count = 0; count < 100; ++count) SDL_PushEvent(&notch);
    tick(10);
    EXPECT_TRUE(input.isIdle());
    EXPECT_GT(notches, 1);
    notches = 0;
    push(notch);
    EXPECT_EQ(notches, 1);
}

TEST_F(DevicesTest, MinimisingSuspendsAndClosingQuits) {
    std::vector<SystemEvent> events;
    engine().systemEvent().listen(owner, [&](SystemEvent event) { events.push_back(event); });
    // The first restore comes while nothing is suspended and must not be told as a Resume.
    for (const auto what :
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = what;
        push(event);
    }
    EXPECT_THAT(events, ElementsAre(SystemEvent::Suspend, SystemEvent::Resume));
    push({.type = SDL_QUIT});
    EXPECT_TRUE(engine().isQuitting());
}

} // namespace
} // namespace engine
