/*
 * Plays the arcade cabinet's game frame by frame and checks serving, bouncing, losing, winning and
 * steering. Most tests let the game settle, serve by a press, then place the ball by hand and tick
 * a frame or two, so a result does not hang on a long rally. Positions are measured from what is
 * drawn, not from fixed numbers. The first win leads back to the cabinet and a repeat win stays on
 * the screen, so the flags set before entering decide which ending a test sees.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/core/core_flags.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/props/label.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace test {
namespace {

using adventure::zarn;
using engine::Bounds;
using engine::Point;

constexpr std::string_view screenStage = "area3-arcadeCabinet-screen";
constexpr engine::Size brickSize{50, 15};

/// REEF BREAKER on its own stage, with the token already in the cabinet that it returns to.
class Arcade : public testing::Test, public TestGame {
protected:
    // The derived fixtures use this to change the game before it starts: one swaps a sound file,
    // the other picks a profile.
    explicit Arcade(GameOptions options = {}) : TestGame(std::move(options)) {}

    // The flags have to be set before the goto. By default the wait is long enough for a press to
    // serve; a shorter one lets a test press too early.
    void enter(bool hasWonBefore = false, engine::Duration settling = 2500ms) {
        play("set game-stages-area3-tokenInserted true");
        if (hasWonBefore) play("set game-stages-area3-arcadeCabinet-arcadeComplete true");
        play(fmt::format("goto {}\nwait {}", screenStage, settling.count()));
    }

    static adventure::Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static adventure::Prop& prop(std::string_view id) { return stage().getProp(id); }
    static Point ball() { return prop("ball").getPosition(); }
    // Index 0 means the prop that has the ID to itself. Any other index must exist, since the
    // first match is taken without a check.
    static Bounds boundsOf(std::string_view id, int index = 0) {
        auto& found = index ? *stage().getProps(id).with("index", index).begin() : prop(id);
        return found.getVisual()->contentBounds();
    }
    static std::string text(std::string_view id) {
        return prop(id).as<adventure::Label>().getText();
    }

    /// The bricks still standing, which the script draws straight into the stage.
    static std::vector<Bounds> bricks() {
        std::vector<Bounds> standing;
        for (const auto& child : stage().getVisual()->children()) {
            const auto* shape = dynamic_cast<const engine::Shape*>(&*child);
            const Bounds bounds = child->contentBounds();
            // The null test has to come first, because children that are not shapes have no fill
            // colour to ask for.
            if (!shape || !child->isVisible || shape->fillColour().r + shape->fillColour().g == 0 ||
                std::abs(bounds.width() - brickSize.width) > 0.5 ||
                std::abs(bounds.height() - brickSize.height) > 0.5) {
                continue;
            }
            standing.push_back(bounds);
        }
        return standing;
    }

    /// Where the pointer has to be for content point `at`, in whole pixels as a player's is.
    Point pixel(Point at) {
        const Point exact = engine().display().screen().contentToPixel(at);
        return {std::round(exact.x), std::round(exact.y)};
    }
    // Takes x in content units at the bat's height and leaves the button held down.
    void pressAt(double x) {
        const Point at = pixel({x, prop("paddle").getY()});
        play(fmt::format("press {} {}", at.x, at.y));
    }

    /// The ball's motion over one frame.
    Point step() {
        const Point before = ball();
        tick(1);
        return ball() - before;
    }

    /// Puts the ball just into the rail that it is heading for, half way down the field, and
    /// says whether the next frame sends it back.
    bool turnsAtTheRailAhead() {
        const bool isHeadingRight = step().x > 0;
        const double radius = prop("ball").getVisual()->contentWidth() / 2;
        const double x = isHeadingRight ? boundsOf("wall", 2).xMin - radius + 1
                                        : boundsOf("wall", 1).xMax + radius - 1;
        prop("ball").setPosition({x, (bricksBottom() + boundsOf("paddle").yMin) / 2});
        return (step().x > 0) != isHeadingRight;
    }
    static double bricksBottom() {
        // Starting from the ceiling keeps the result usable when no brick is left. Since y grows
        // downwards, the largest yMax is the lowest edge.
        double bottom = boundsOf("ceiling").yMax;
        for (const Bounds& brick : bricks()) bottom = std::max(bottom, brick.yMax);
        return bottom;
    }
};

TEST_F(Arcade, TheBatAloneClearsTheWallAndTheFirstWinSendsThePlayerBackForThePrize) {
    enter(false, 300ms);
    pressAt(prop("paddle").getX() + 40);
    play("release\nwait 300");
    // A ball that has not been served rests on the bat, so its centre is half its height above the
    // bat's top.
    EXPECT_EQ(ball().y, boundsOf("paddle").yMin - boundsOf("ball").height() / 2)
        << "a press as the game fades in serves nothing";
    play("keep prop:paddle under prop:ball until flag "
         "game-stages-area3-arcadeCabinet-arcadeComplete true");
    play("wait 3000\nsettle\nexpect stage area3-arcadeCabinet\nclick prop:key\nexpect item key2");
}

TEST_F(Arcade, TheBallTurnsOffEveryRailItHeadsIntoAndIsLostBeyondThem) {
    enter();
    pressAt(prop("paddle").getX() + 20);
    tick(5);
    // Left, right, left: each contact in a row is a bounce, since each heads into its rail.
    for (int contact = 1; contact <= 3; ++contact) EXPECT_TRUE(turnsAtTheRailAhead()) << contact;
    const Point turned = step();
    EXPECT_EQ(step().x, turned.x) << "a ball still touching after its turn is not turned back";

    prop("ball").setPosition({boundsOf("wall", 2).xMax + 60, ball().y});
    tick(1);
    EXPECT_EQ(text("status"), "You Died");
    EXPECT_EQ(text("lives"), "Lives: 2");
    play("wait 2500");
    EXPECT_EQ(ball().x, prop("paddle").getX()) << "the ball is back on the bat";
}

TEST_F(Arcade, ARepeatWinPutsBackABallThatStillBouncesAndStoresTheBestScore) {
    enter(true);
    pressAt(prop("paddle").getX());
    // The list is taken once, before the first brick goes. Each round puts the ball in the middle
    // of one brick and gives the game one frame to knock it out.
    for (const Bounds& brick : bricks()) {
        prop("ball").setPosition(brick.centre());
        tick(1);
    }
    ASSERT_TRUE(bricks().empty());
    EXPECT_EQ(text("status"), "You Win");
    play(fmt::format("wait 8000\nexpect stage {}", screenStage));
    EXPECT_EQ(prop("ball").getAlpha(), 1);
    EXPECT_EQ(bricks().size(), 42U);
    // 42 bricks for 420 points come to ten a brick.
    play("expect flag game-stages-area3-arcadeCabinet-bestScore 420");

    pressAt(prop("paddle").getX() + 30);
    tick(5);
    EXPECT_TRUE(turnsAtTheRailAhead()) << "the ball no longer passes through the walls";
}

TEST_F(Arcade, WithParticlesOffABrickVanishesWithoutDebris) {
    Pondrel::settings().set("graphicsParticlesEnabled", false);
    enter();
    pressAt(prop("paddle").getX());
    // A brick that is merely hidden leaves this count alone, while debris drawn into the stage
    // would raise it.
    const std::size_t before = stage().getVisual()->numChildren();
    prop("ball").setPosition(bricks().front().centre());
    tick(1);
    EXPECT_EQ(bricks().size(), 41U);
    EXPECT_EQ(stage().getVisual()->numChildren(), before);
}

/// A game whose win sound cannot be played, as when its file is damaged.
class ArcadeWithoutItsWinSound : public Arcade {
protected:
    // The file keeps its name but holds plain text, so there is no sound in it to decode.
    ArcadeWithoutItsWinSound()
        : Arcade({.resources = {{"game/audio/sfx/area3/arcadeGameWin.ogg", "not a sound"}}}) {}
};

TEST_F(ArcadeWithoutItsWinSound, TheFirstWinStillSendsThePlayerBackForThePrize) {
    enter();
    pressAt(prop("paddle").getX());
    for (const Bounds& brick : bricks()) {
        prop("ball").setPosition(brick.centre());
        tick(1);
    }
    ASSERT_TRUE(bricks().empty());
    // The way back to the cabinet must therefore not depend on the win sound having played to its
    // end.
    play("wait 3000\nsettle\nexpect stage area3-arcadeCabinet");
    play("expect flag game-stages-area3-arcadeCabinet-arcadeComplete true");
}

class ArcadeByController : public Arcade, public testing::WithParamInterface<std::string> {
protected:
    // GetParam can be used this early because the framework sets the parameter before it builds
    // the fixture.
    ArcadeByController() : Arcade({.profile = GetParam()}) {}
};

TEST_P(ArcadeByController, TheStickSteersTheBatAndLetsTheCursorGoWhenThePlayerLeaves) {
    enter();
    const double start = prop("paddle").getX();
    play("stick right 0.05 0\nwait 200");
    EXPECT_EQ(prop("paddle").getX(), start) << "within the dead zone";
    EXPECT_FALSE(zarn->flags().isSet(adventure::coreFlags::manuallyScrolling));

    play("stick right 1 0\nwait 300");
    EXPECT_GT(prop("paddle").getX(), start);
    EXPECT_TRUE(zarn->flags().isSet(adventure::coreFlags::manuallyScrolling));

    // Leaving with the stick still pushed over is the case that matters: the flag has to be given
    // up by the stage, not by the stick's return.
    play("goto area3-arcadeCabinet");
    EXPECT_FALSE(zarn->flags().isSet(adventure::coreFlags::manuallyScrolling));
}

INSTANTIATE_TEST_SUITE_P(OnEachMachine, ArcadeByController, testing::Values("console", "desktop"));

} // namespace
} // namespace test
