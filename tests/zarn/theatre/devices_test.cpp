/*
 * Plays one long scenario through the fixture game with a mouse, a keyboard, a controller and a
 * phone. Each entry of the table supplies functions that point and hold, and the driver's lines
 * for going back and using the menu; the parameterised fixture combines them into a press on a
 * named target. Input posted directly to the engine needs ticks before the game has seen it, so
 * the helpers tick after posting. Steps that a device cannot do are skipped by its name.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "tests/driver/targets.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/chapters/chapters.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/cursor/cursor.h"

#include <fmt/core.h>

namespace test {
namespace {

using namespace adventure;
using testing::Contains;

/// One way of playing the fixtures: how it points at things and presses them, and the driver's
/// lines that go back and open the menu.
struct Device {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores. The test compares it with "Phone" and "Keyboard" to decide which steps to run.
    const char* name;
    const char* profile;
    void (*pointAt)(FixtureGame&, Point);
    void (*hold)(FixtureGame&, Point, bool isDown);
    const char* back;
    const char* menu;
    /// What closes a window; a finger taps beside it.
    const char* closeWindow;
};

std::ostream& operator<<(std::ostream& stream, const Device& device) {
    return stream << device.name;
}

// Points are in content units, but the driver's lines take screen pixels, here rounded to whole
// ones.
std::string pixels(Point point) {
    const Point pixel = display().screen().contentToPixel(point);
    return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y);
}

void moveMouse(FixtureGame& game, Point point) {
    game.play("move " + pixels(point));
}

void holdMouse(FixtureGame& game, Point point, bool isDown) {
    // A release carries no position: it happens wherever the pointer was last moved, so the move
    // has to come first.
    game.play(isDown ? "press " + pixels(point) : "release");
}

// The point is ignored, as the key acts on whatever the pointer has already picked out.
void holdKey(FixtureGame& game, Point, bool isDown) {
    game.engine().input().post(engine::KeyEvent{.keyName = "space", .isDown = isDown});
    game.tick(2);
}

int padOf(FixtureGame& game) {
    auto& input = game.engine().input();
    // Connects a pad on first use and finds the same one afterwards, so a press and its release
    // come from one player.
    return input.devices().empty() ? input.connect("Pad") : input.devices()[0].playerNumber;
}

/// The pad's own way to a point is the stick, which here takes the cursor straight there.
void steerCursor(FixtureGame& game, Point point) {
    auto& input = game.engine().input();
    const int pad = padOf(game);
    // The limit ends the loop if the cursor can never reach the point.
    for (int tick = 0; tick < 600; ++tick) {
        const Point away = point - Pondrel::cursor().getPosition();
        const double distance = std::hypot(away.x, away.y);
        // Near enough counts as there. Leaving here also keeps the divisions below from meeting a
        // distance of zero.
        if (distance < 1.5) break;
        // Full tilt from 20 units away, then less and less so as not to overshoot. With (6, 8)
        // left to go the distance is 10 and the tilt 0.5, which puts 0.3 and 0.4 on the axes.
        const double tilt = std::min(1.0, distance / 20);
        input.post(engine::AxisEvent{1, tilt * away.x / distance, pad});
        input.post(engine::AxisEvent{2, tilt * away.y / distance, pad});
        game.tick();
    }
    // An axis keeps its last value until told otherwise, so without these the cursor would drift
    // on.
    input.post(engine::AxisEvent{1, 0, pad});
    input.post(engine::AxisEvent{2, 0, pad});
    game.tick(2);
}

void holdPad(FixtureGame& game, Point, bool isDown) {
    auto& input = game.engine().input();
    const int pad = padOf(game);
    input.post(engine::KeyEvent{.keyName = "buttonA", .isDown = isDown, .playerNumber = pad});
    game.tick(2);
}

const Device devices[] = {
    {"Mouse", "desktop", moveMouse, holdMouse, "key deleteBack", "key escape", "key deleteBack"},
    {"Keyboard", "desktop", moveMouse, holdKey, "key deleteBack", "key escape", "key deleteBack"},
    {"Controller", "console", steerCursor, holdPad, "pad leftShoulderButton1", "pad buttonStart",
     "pad leftShoulderButton1"},
    {"Phone", "phone", moveMouse, holdMouse, "click hud:back", "click text:\"Resume Game\"",
     nullptr},
};

class FixturesOnEachDevice : public testing::TestWithParam<Device> {
protected:
    Point where(const std::string& target) {
        Words words(target);
        return readTarget(words);
    }

    void pointAt(Point point) {
        GetParam().pointAt(game, point);
        // Rounding to pixels and the stick's tolerance leave the cursor slightly off, and this
        // puts it exactly on the point. A finger has no cursor to place.
        if (std::string_view(GetParam().name) != "Phone") Pondrel::cursor().setPosition(point);
    }

    // Down and up are ticked apart so that the game sees two separate events. The target is looked
    // up at each call, since the stage may have changed since the last one.
    void press(const std::string& target) {
        const Point point = where(target);
        pointAt(point);
        GetParam().hold(game, point, true);
        game.tick(2);
        GetParam().hold(game, point, false);
        game.tick(2);
    }

    FixtureGame game{{.profile = GetParam().profile}};
};

TEST_P(FixturesOnEachDevice, PlaysEveryKindOfMove) {
    game.play("goto hall");

    // Hovering is what a finger cannot do.
    if (std::string_view(GetParam().name) != "Phone") {
        pointAt(where("prop:knob"));
        game.tick(3);
        EXPECT_THAT(game.journal().entries, Contains("hall hover knob"));
    }
    press("prop:knob");
    EXPECT_THAT(game.journal().entries, Contains("hall press knob"));
    EXPECT_THAT(game.journal().entries, Contains("hall release knob"));

    // A window, closed by going back.
    press("prop:notice");
    ASSERT_NE(game.theatre().getPrimaryWindow(), nullptr);
    press("prop:seal");
    EXPECT_THAT(game.journal().entries, Contains("letter release seal"));
    const char* closing = GetParam().closeWindow;
    // Without a line of its own the device closes the window by tapping 60 units right of the
    // middle.
    game.play(closing ? closing : "click " + FixtureGame::at(60, 0));
    game.play("wait 100");
    EXPECT_EQ(game.theatre().getPrimaryWindow(), nullptr);

    // A change with its transition, and the way back.
    press("prop:door");
    EXPECT_TRUE(game.theatre().isChangingStage());
    game.play("settle\nexpect stage vault");
    game.play(GetParam().back);
    game.play("settle\nexpect stage hall");

    // Dragging, which the keyboard cannot do: it has no pointer of its own to move.
    press("prop:desk");
    game.play("settle\nexpect stage hall-desk");
    if (std::string_view(GetParam().name) != "Keyboard") {
        const Point slider = where("prop:slider");
        pointAt(slider);
        GetParam().hold(game, slider, true);
        // Drags with the device's own movement alone and does not set the cursor, hence the
        // tolerance of 3 below.
        GetParam().pointAt(game, slider + Point{30, 0});
        GetParam().hold(game, slider + Point{30, 0}, false);
        const auto offset = zarn->flags().getJson(FlagKey{"hall-desk", "sliderOffset"});
        ASSERT_TRUE(offset.is_number());
        EXPECT_NEAR(offset.get<double>(), 30, 3);
        // The slider takes the focus while it is dragged; if it kept it after the release, the
        // next press would go astray.
        EXPECT_EQ(game.stage().getFocus(), nullptr);
    }

    // A chapter card, and back again.
    press("prop:trapdoor");
    // One second is not enough for the card to finish, so the flag can be seen before settling.
    game.play("wait 1000");
    EXPECT_TRUE(zarn->flags().isSet(Chapters::showingChapterScreen));
    game.play("settle\nexpect stage vault\nexpect flag currentChapter 1");

    // Saving, quitting and coming back through the menu.
    game.play("set hall-desk-pageCut true\nsave\nrestart\nexpect flag hall-desk-pageCut true");
    EXPECT_TRUE(zarn->frontend().isOpen());
    // After a restart the menu is already open, so the line that opens it during play resumes the
    // game here.
    game.play(GetParam().menu);
    game.play("settle\nexpect stage vault");
    EXPECT_FALSE(zarn->frontend().isOpen());
}

INSTANTIATE_TEST_SUITE_P(Theatre, FixturesOnEachDevice, testing::ValuesIn(devices),
                         testing::PrintToStringParamName());

} // namespace
} // namespace test
