/*
 * Checks how the cursor jumps between points of interest by pad and keyboard, and that the
 * configured key bindings make sense. The fixture starts in an empty hall, clears the points that
 * are already registered and sets the cursor to a fixed start, so the points a test adds are the
 * only ones to choose from. Jumps are recorded through an event listener, and tests compare the
 * recorded ids in order. The last two tests need no points and work on the input configuration
 * itself.
 */
#include "zarn/input/input.h"

#include "engine/display/display.h"
#include "engine/input/key_names.h"
#include "tests/driver/test_game.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/settings/settings.h"

#include <gmock/gmock.h>

namespace adventure {
namespace {

using Pondrel::cursor;
using ::testing::ElementsAre;

constexpr Point start{200, 60};

class Navigation : public ::testing::Test {
protected:
    explicit Navigation(std::string profile = "console")
        : game({.profile = std::move(profile),
                .resources = {{"game/stages/hall/stage.cfg", R"({"props": []})"}}}) {
        game.play("goto hall");
        zarn->input().clearPointsOfInterest();
        zarn->events().listen(owner, [this](const ZarnEvent& event) {
            if (event.kind == ZarnEvent::Kind::PoiJump) jumps.push_back(event.id);
        });
        cursor().setPosition(start);
    }

    // The group stands at the cursor's start, so the offset is also the direction and distance of
    // the jump. The object is returned so that a test can hide or remove it after it was
    // registered.
    Handle<engine::DisplayObject> addPoint(const std::string& id, Point offset) {
        const auto parent = display().newGroup();
        parent->setPosition(start);
        const auto object = display().newRect(parent, offset, {2, 2});
        zarn->input().registerPointOfInterest({}, object, id);
        return object;
    }

    test::TestGame game;
    std::vector<std::string> jumps;
    // Declared last and so destroyed first, before the vector that the listener writes to.
    Owner owner;
};

// The point 4 away is too close to count as a jump. The last two are equally far, about 31.6 from
// the start, and the one registered first wins.
TEST_F(Navigation, ThePadJumpsToTheNearestVisiblePointThatWay) {
    addPoint("underCursor", {4, 0});
    addPoint("behind", {-10, 0});
    addPoint("hidden", {10, 0})->isVisible = false;
    addPoint("removed", {12, 0})->remove();
    addPoint("first", {30, 10});
    addPoint("equallyFar", {30, -10});
    game.play("pad right");
    EXPECT_THAT(jumps, ElementsAre("first"));
    EXPECT_EQ(cursor().getPosition(), start + (Point{30, 10}));
    EXPECT_FALSE(zarn->input().getCurrentPOIPosition());
}

TEST_F(Navigation, WithNothingThatWayTheSearchTurnsClockwise) {
    // It lies to the left but too far away, so the first press must not jump at all.
    addPoint("outOfReach", {-5000, 0});
    game.play("pad left");
    addPoint("nearButAnticlockwise", {0, 20});
    // Clockwise from left comes up, and y grows downwards, so the point at -50 wins although the
    // other is only 20 away.
    addPoint("farButClockwise", {0, -50});
    game.play("pad left");
    EXPECT_THAT(jumps, ElementsAre("farButClockwise"));
}

TEST_F(Navigation, NothingJumpsWhileMovingByHandOrWhileInputIsLocked) {
    addPoint("door", {50, 0});
    Pondrel::input().setButtonPhase(Pondrel::input().getAction("manualCursorMovement").front(),
                                    Pondrel::ButtonPhase::Down);
    // The press has to be taken in by the game before the pad is tried.
    game.tick(2);
    game.play("pad right");
    zarn->input().disable();
    // With no button left for moving by hand, the lock alone must stop this second press.
    Pondrel::input().registerAction("manualCursorMovement", {});
    game.play("pad right");
    EXPECT_THAT(jumps, ::testing::IsEmpty());

    Pondrel::settings().set("cursorDisabled", true);
    // Unlocking the input must not switch on a cursor that the settings have turned off.
    zarn->input().enable();
    EXPECT_FALSE(cursor().isEnabled());
}

TEST_F(Navigation, ThePadHeldForMovingByHandStandsInForTheSecondStick) {
    auto& input = Pondrel::input();
    const auto hold = [&](const char* action) {
        input.setButtonPhase(input.getAction(action).front(), Pondrel::ButtonPhase::Down);
    };
    hold("manualCursorMovement");
    hold("navigation-left");
    hold("navigation-down");
    game.tick(2);
    // Left and down together give -1 and 1, and the cursor must follow the same way.
    EXPECT_EQ(input.getStickValues(Pondrel::ThumbStick::Right), (Point{-1, 1}));
    EXPECT_LT(cursor().getPosition().x, start.x);
    EXPECT_GT(cursor().getPosition().y, start.y);
}

TEST_F(Navigation, SteppingWrapsAndSkipsHiddenPoints) {
    const auto first = addPoint("first", {10, 0});
    addPoint("hidden", {20, 0})->isVisible = false;
    const auto last = addPoint("last", {30, 0});
    Input& input = zarn->input();
    // With no current point, stepping back wraps to the last one. The next two steps wrap to the
    // first and then pass over the hidden one, back to the last.
    input.jumpToPreviousPointOfInterest();
    input.jumpToNextPointOfInterest();
    input.jumpToNextPointOfInterest();
    first->isVisible = false;
    last->isVisible = false;
    // Nothing is visible now, so this must end without a jump instead of searching on; the list
    // below has three entries, not four.
    input.jumpToNextPointOfInterest();
    EXPECT_THAT(jumps, ElementsAre("last", "first", "last"));
}

TEST_F(Navigation, TheSectionFollowsTheScreen) {
    EXPECT_EQ(zarn->input().getCurrentPOISection(), "stage-game-stages-hall");
    game.play("pad buttonStart\nwait 1000");
    EXPECT_EQ(zarn->input().getCurrentPOISection(), "frontend-mainMenu");
}

struct DesktopNavigation : Navigation {
    DesktopNavigation() : Navigation("desktop") {}
};

TEST_F(DesktopNavigation, TheCursorStaysWhereItJumpedUntilTheMouseMoves) {
    addPoint("near", {50, 0});
    addPoint("far", {100, 0});
    game.moveMouse(start);
    // The second jump starts from the first point, not from the mouse, which has stayed at the
    // start.
    game.play("key right\nkey right\nwait 100");
    EXPECT_THAT(jumps, ElementsAre("near", "far"));
    EXPECT_EQ(cursor().getPosition(), start + (Point{100, 0}));
    game.moveMouse({50, 50});
    EXPECT_NEAR(cursor().getPosition().x, 50, 1);
}

// Each of these closes something, and the next would act on what that uncovered.
TEST(Bindings, AreRealKeysAndNoneClosesTwoThingsAtOnce) {
    const test::TestGame game;
    const Json config = readConfig("input");
    for (const auto& [device, actions] : config.at("actions").items()) {
        // Kept for one device at a time, so two devices may use the same key.
        std::set<std::string> closingKeys;
        for (const auto& [action, keys] : actions.items()) {
            for (const std::string key : keys) {
                EXPECT_TRUE(key.starts_with("mouse-") || engine::isKeyName(key)) << key;
                const bool closes = action == "cancel" || action == "toggleMainMenu" ||
                                    action == "goToPreviousStage";
                // insert reports false for a key that is already in the set. Keys of other actions
                // never get that far, so they may be shared freely.
                EXPECT_TRUE(!closes || closingKeys.insert(key).second) << device << ": " << key;
            }
        }
    }
}

TEST(Bindings, AnInteractActionWithoutAButtonLeavesThePointerHovering) {
    Json config;
    {
        const test::TestGame reader;
        config = readConfig("input");
    }
    config["actions"]["desktop"]["interact"] = Json::array();
    test::TestGame game({.resources = {{"game/config/input.cfg", config.dump()},
                                       {"game/stages/hall/stage.cfg", R"({"props": []})"}}});
    // Moving the pointer must work although the action has no button to look up, and it must not
    // leave the stage.
    game.play("goto hall\nmove 300 200\nwait 50\nmove 310 200\nexpect stage hall");
}

} // namespace
} // namespace adventure
