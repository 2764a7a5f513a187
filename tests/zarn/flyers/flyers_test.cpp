/*
 * Tests papers on the screen: how they are opened, dragged, joined into groups, turned, resized
 * and closed, and what of this a slot remembers. Papers starts a game on a stage with a small
 * configuration, and lays papers down by name or makes a pop-out that roams freely. The tests then
 * act through mouse scripts or raw finger events and read the centres, locks and counts that
 * result. Positions are content coordinates, while the scripts take offsets from the middle of the
 * screen, and drag converts between them.
 */
#include "zarn/flyers/flyers.h"

#include "engine/display/display.h"
#include "engine/input/input.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyer.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/notifications/card_record.h"
#include "zarn/notifications/notifications.h"

namespace test {
namespace {

using namespace adventure;
using Phase = engine::TouchEvent::Phase;

// The pieces of "letter" fit when the right one lies 60 to the right of the left one, give or take
// the margin of 5. The boundsOffset lets the right piece go 10 past the panel's left edge, and
// "lost" names a picture that is not there.
constexpr auto config = R"({
    "marginOfError": 5,
    "flyers": {
        "left": {"path": "tests/zarn/flyers/pictures/piece.png"},
        "right": {"path": "tests/zarn/flyers/pictures/piece.png", "boundsOffset": {"xMin": 10}},
        "corner": {"path": "tests/zarn/flyers/pictures/corner.png"},
        "stencil": {"path": "tests/zarn/flyers/pictures/stencil.png"},
        "clear": {"path": "tests/zarn/flyers/pictures/clear.png"},
        "lost": {"path": "nowhere.png"}
    },
    "groups": {"letter": [{"primary": "left", "secondary": "right", "x": 60, "y": 0}]}
})";

MATCHER_P(IsNear, point, "") {
    return std::hypot(arg.x - point.x, arg.y - point.y) < 1;
}

struct Papers : FixtureGame {
    explicit Papers(const std::string& profile = "desktop")
        : FixtureGame({.profile = profile, .resources = {{"game/config/flyers.cfg", config}}}) {
        play("goto hall\nsettle");
    }

    static Flyers& flyers() { return zarn->flyers(); }

    // Puts the paper in place directly rather than by a drag, then runs a frame so that the game
    // takes notice. Pieces laid at their fitting distance lock in this way too. The name must be
    // one from the configuration, as the result of openFlyer is used unchecked.
    Flyer& lay(const std::string& name, Point position) {
        Flyer& flyer = *flyers().openFlyer(name);
        flyer.getVisual()->setPosition(position);
        tick();
        return flyer;
    }

    /// 200 by 100, in the middle of the screen; its buttons are 20 wide.
    Flyer& popOut() {
        const auto content = display().newGroup();
        display().newRect(content, {}, {200, 100});
        Flyer& flyer = *flyers().createFlyer(
            {.source = content,
             .resizable = true,
             .freeRoaming = true,
             .onButton = [this](FlyerButton which) { buttons.push_back(which); }});
        flyer.getVisual()->setPosition(middle);
        tick();
        return flyer;
    }

    // With the same point twice this is a click. The wait at the end lets whatever the release
    // sets off run its course before the test looks.
    void drag(Point from, Point to) {
        const auto target = [this](Point point) {
            return at(point.x - middle.x, point.y - middle.y);
        };
        play("press " + target(from) + "\nmove " + target(to) + "\nwait 50\nrelease\nwait 600");
    }

    void finger(int id, Phase phase, Point position) {
        // Raw events carry pixels, so the content point is converted first.
        engine().input().post(
            engine::raw::Finger{phase, display().screen().contentToPixel(position), id});
        deliverInput();
    }

    // The base class is built before the members, so the display exists by the time this is read.
    const Point middle = display().screen().centre();
    std::vector<FlyerButton> buttons;
};

TEST(Flyers, TornPiecesJoinWithinTheMarginLockOnceAndThenMoveAsOne) {
    Papers game;
    auto& groups = game.flyers().groups();
    Owner owner;
    int announcements = 0;
    zarn->events().listen(owner, [&](const ZarnEvent& event) {
        announcements += event.kind == ZarnEvent::Kind::FlyerGroupLocked && event.id == "letter";
    });
    const Flyer& left = game.lay("left", {200, 150});
    const Flyer& right = game.lay("right", {400, 150});

    // The right piece is 65.5 from the left, 5.5 more than the fit and so outside the margin; the
    // next drag leaves it 4.5 off, and it locks.
    game.drag({400, 150}, {265.5, 150});
    EXPECT_FALSE(groups.isGroupLocked("letter"));
    game.drag({265.5, 150}, {264.5, 150});
    EXPECT_TRUE(groups.isGroupLocked("letter"));
    game.drag({200, 150}, {300, 200});
    EXPECT_THAT(left.getCentre(), IsNear(Point(300, 200)));
    // Only the left piece was dragged; the right one follows at exactly 60, so locking has also
    // closed the gap of 4.5.
    EXPECT_THAT(right.getCentre(), IsNear(Point(360, 200)));
    EXPECT_EQ(right.getVisual()->alpha, 1);
    EXPECT_EQ(announcements, 1);

    game.flyers().removeFlyer("right", 500ms);
    // The paper stops counting at once, although it takes 500 ms to go.
    EXPECT_EQ(game.flyers().countFlyers(), 1);
    game.play("wait 600");
    EXPECT_FALSE(groups.isGroupLocked("letter", true));
}

TEST(Flyers, LocksAndPositionsOutliveARestartButBelongToTheirSlot) {
    Papers game;
    // With this setting on, closing a piece would undo its group, and there would be no lock left
    // to find after the restart.
    Pondrel::settings().set("flyersUnlockGroupsOnFlyerDisconnectEnabled", false);
    game.lay("left", {200, 150});
    game.lay("right", {260, 150});
    game.lay("corner", {400, 120});

    game.play("save\nrestart\ngoto hall");
    // No paper is open yet, so the lock does not show; passing true as the second argument, as
    // below, asks for it regardless of that.
    EXPECT_FALSE(game.flyers().groups().isGroupLocked("letter"));
    EXPECT_EQ(game.flyers().openFlyer("corner")->getCentre(), Point(400, 120));
    EXPECT_TRUE(game.flyers().groups().isGroupLocked("letter")) << "it comes back with any paper";

    zarn->load(2);
    game.play("goto hall");
    EXPECT_EQ(game.flyers().countFlyers(), 0);
    EXPECT_FALSE(game.flyers().groups().isGroupLocked("letter", true));
    // Slot 2 has no position for this paper, so it opens in the middle.
    EXPECT_EQ(game.flyers().openFlyer("corner")->getCentre(), game.middle);

    zarn->load(1);
    EXPECT_TRUE(game.flyers().groups().isGroupLocked("letter", true));
    zarn->reset();
    EXPECT_FALSE(game.flyers().groups().isGroupLocked("letter", true));
}

TEST(Flyers, ThePanelHoldsPapersShieldsTheStageAndClosesOnlyWhenAsked) {
    Papers game;
    const Flyer& right = game.lay("right", {400, 100});
    const Bounds panel = *game.flyers().getBounds();
    const Point closeButton{panel.xMax - 16, panel.yMin + 16};

    game.drag({400, 100}, {2, 100});
    ASSERT_EQ(game.flyers().countFlyers(), 1) << "a drag past the edge is not a click outside";
    // The centre stops at half the piece's width, 30, from the panel's edge, less the 10 of its
    // boundsOffset.
    EXPECT_THAT(right.getCentre(), IsNear(Point(panel.xMin + 30 - 10, 100)));

    game.play("click " + game.at(-150, 0) + "\nsettle\nexpect stage hall");
    // Pressed on the close button but let go elsewhere, which must not close the panel. The next
    // drag both presses and releases on it.
    game.drag(closeButton, game.middle);
    EXPECT_EQ(game.flyers().countFlyers(), 1);
    game.drag(closeButton, closeButton);
    EXPECT_EQ(game.flyers().countFlyers(), 0);

    EXPECT_FALSE(game.lay("lost", game.middle).getContent());
    game.popOut();
    // The paper without a picture still counts as one in the panel, and the pop-out is left out.
    // The click outside then closes both.
    EXPECT_EQ(game.flyers().countFlyers(/*panelOnly=*/true), 1);
    game.drag({2, 180}, {2, 180});
    EXPECT_EQ(game.flyers().countFlyers(), 0);
}

TEST(Flyers, ExaminingATornItemAndJoiningItsPiecesGivesTheWholeOne) {
    FixtureGame game({.resources = {{"game/config/flyers.cfg", R"({
        "marginOfError": 8,
        "flyers": {
            "inventoryItem-scraps-1": {"path": "tests/zarn/flyers/pictures/piece.png"},
            "inventoryItem-scraps-2": {"path": "tests/zarn/flyers/pictures/piece.png"}},
        "groups": {"letter": [{"primary": "inventoryItem-scraps-1",
                               "secondary": "inventoryItem-scraps-2", "x": 60, "y": 0}]}})"},
                                    {"game/config/inventory.cfg", R"({
        "imagesheets": {
            "default": {"path": "game/images/inventory/items.png", "width": 160, "height": 160}},
        "items": {
            "scraps": {"name": "scraps", "frame": 5, "examine": ["a", "b"]},
            "letter": {"name": "letter", "frame": 5,
                       "flyerGroup": {"name": "letter", "drop": ["scraps"]}}}})"}}});
    game.play("goto hall\ngive scraps\nwait 3000\nkey i\nwait 500\nclick item:scraps\nwait 500");
    ASSERT_EQ(zarn->flyers().countFlyers(), 2);
    zarn->flyers()
        .getFlyer("inventoryItem-scraps-2")
        ->getVisual()
        ->setPosition(display().screen().centre() + Point{150, 0});
    // Dropped 3 and 2 away from the fitting offset of 60, 0, which is inside this configuration's
    // margin of 8.
    game.play("press " + game.at(150, 0) + "\nmove " + game.at(63, 2) + "\nwait 50\nrelease");
    game.play("wait 3000\nexpect item letter");
    EXPECT_EQ(zarn->flyers().countFlyers(), 0);
}

TEST(Flyers, APaperIsPickedUpByItsOutline) {
    struct Case {
        const char* flyer;
        Point offset;
        bool isHit;
    };
    Papers game;
    // Offsets are from the paper's centre. The stencil is hit at -25, 35 but missed at 10, 0,
    // nearer its centre, so testing its plain box would not do.
    for (const auto& [name, offset, isHit] : {Case{"corner", {50, 10}, true},
                                              {"corner", {10, 40}, false},
                                              {"corner", {20, -20}, false},
                                              {"stencil", {-25, 35}, true},
                                              {"stencil", {10, 0}, false},
                                              {"clear", {25, 35}, true},
                                              {"clear", {35, 0}, false}}) {
        game.lay(name, game.middle);
        EXPECT_EQ(game.flyers().pointInBounds(game.middle + offset), isHit)
            << name << " " << offset.x << " " << offset.y;
        game.flyers().removeAllFlyers();
    }
}

TEST(Flyers, CornerButtonsTurnResizeAndThrowAwayAPopOut) {
    Papers game;
    const auto visual = game.popOut().getVisual();
    // The buttons sit outside the corners: 100 plus half a button gives 110, and 50 plus 10 gives
    // 60. Dragging to the opposite corner is half a turn, which may come out as 180 or -180.
    game.drag(game.middle + Point{110, 60}, game.middle + Point{-110, -60});
    EXPECT_NEAR(std::abs(visual->rotation), 180, 0.5);
    // Upside down, the scale button is at the top right; pulling it inwards still shrinks.
    game.drag(game.middle + Point{110, -60}, game.middle + Point{10, -10});
    // The pull ends about 14 from the middle after starting about 125 out, yet the scale is
    // expected at a half and not at that ratio.
    EXPECT_NEAR(visual->xScale, 0.5, 0.01);
    // The paper is now turned and shrunk, so the button's place on the screen is worked out from
    // its place on the paper.
    const Point remove = visual->localToContent({-110, -60});
    game.drag(remove, remove);
    EXPECT_EQ(game.buttons, (std::vector{FlyerButton::Rotate, FlyerButton::Delete}));
    // The handle empties once its object has been removed.
    EXPECT_FALSE(visual);

    game.popOut();
    game.play("double " + game.at(0, 0));
    EXPECT_EQ(game.flyers().countFlyers(), 0);
}

TEST(Flyers, APopOutIsLetGoEvenWhenItIsDroppedUnderACard) {
    Papers game;
    zarn->notifications().add({.id = "card", .text = "Hello", .showAfterDelay = 1ms});
    const Flyer& flyer = game.popOut();
    game.play("wait 1000");
    game.drag(game.middle, {320, 25});
    // Moved with no button down: a paper that had missed its release under the card would follow
    // the mouse.
    game.moveMouse({320, 300});
    game.tick(2);
    EXPECT_THAT(flyer.getCentre(), IsNear(Point(320, 25)));
    EXPECT_EQ(zarn->notifications().getVisibleCount(), 1);
}

TEST(Flyers, TwoFingersPinchAndTwistEvenFromOneSpot) {
    // With no gap the fingers start at distance 0, which cannot serve as the base of a ratio, so
    // the pinch has to measure from the first move that parts them.
    for (const double gap : {40.0, 0.0}) {
        Papers game("phone");
        const auto visual = game.popOut().getVisual();
        game.finger(1, Phase::Began, {300, 180});
        game.finger(2, Phase::Began, {300 + gap, 180});
        game.finger(2, Phase::Moved, {340, 180});
        // The fingers go from 40 apart side by side to 80 apart one above the other, which doubles
        // the size and turns the paper by 90 degrees. Their midpoint ends at 300, 220.
        game.finger(2, Phase::Moved, {300, 260});
        game.finger(2, Phase::Ended, {300, 260});
        // The finger left behind moves on, but the paper stays where the pinch put it.
        game.finger(1, Phase::Moved, {310, 190});
        EXPECT_NEAR(visual->xScale, 2, 0.05);
        EXPECT_NEAR(visual->rotation, 90, 1);
        EXPECT_THAT(visual->position(), IsNear(Point(300, 220)));
        EXPECT_EQ(visual->alpha, 1);
    }
}

} // namespace
} // namespace test
