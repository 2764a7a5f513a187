/*
 * Drops, pushes and mistreats bodies attached to display objects, and reads the result back from
 * the objects' own positions and rotation. Physics must be started before a body can be added, and
 * waiting moves the simulation on. Lengths are in content units, 30 to a metre.
 */
#include "engine/physics/physics.h"

#include "engine/display/display.h"
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct PhysicsTest : testing::Test, test::TestEngine {
    /// Leaves the box at rest on the shelf.
    void settle() {
        physics.start();
        physics.addBody(shelf, {.type = BodyType::Static});
        physics.addBody(box, {});
        wait(4s);
    }

    Physics& physics = engine().physics();
    Handle<Shape> box = engine().display().newRect({}, {100, 50}, {10, 10});
    // Its top edge is at 200 - 10 = 190, so the box, 5 from centre to edge, comes to rest at 185.
    Handle<Shape> shelf = engine().display().newRect({}, {100, 200}, {100, 20});
};

TEST_F(PhysicsTest, ABodyComesToRestOnAnotherAsItIsScaledAndAnchored) {
    EXPECT_FALSE(physics.addBody(box, {})) << "not started";
    // Twice as high and anchored at its bottom edge, the shelf reaches from 160 to 200, and the
    // box rests at 160 - 5 = 155.
    shelf->yScale = 2;
    shelf->anchorY = 1;
    settle();
    EXPECT_NEAR(box->y, 155, 0.6);
    EXPECT_EQ(shelf->y, 200);
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsSupportIsMadeASensorMovedOrRemoved) {
    // Removal has to come last, as the other rounds need the shelf. Each round adds the bodies
    // anew, and the second would fail if the sensor of the first were kept.
    const Callback changes[] = {[&] { physics.setSensor(shelf, true); }, [&] { shelf->x = 400; },
                                [&] { shelf->remove(); }};
    for (const Callback& change : changes) {
        shelf->x = 100;
        box->setPosition({100, 50});
        settle();
        ASSERT_NEAR(box->y, 185, 0.6);
        change();
        wait(1s);
        // A second of free fall is 9.8 * 30 / 2 = 147 units. A box that stayed asleep would still
        // be at 185.
        EXPECT_NEAR(box->y, 185 + 147, 8);
    }
    EXPECT_FALSE(physics.hasBody(shelf));
}

TEST_F(PhysicsTest, AnImpulseActsOnTheMassAndOffCentreItSpins) {
    physics.setGravity({0, 0});
    physics.start();
    physics.addBody(box, {.density = 9}); // A third of a metre square, so one kilogram.
    // An impulse of 2 on one kilogram gives 2 metres a second, so 60 units in the second, from 100
    // to 160.
    physics.applyLinearImpulse(box, {2, 0}, box->position());
    wait(1s);
    EXPECT_NEAR(box->x, 160, 0.01);
    EXPECT_NEAR(box->rotation, 0, 0.01);
    // Applied at the right edge, 1/6 of a metre off centre, this turns the box by about 0.9
    // radians a second, or 0.86 degrees in one tick.
    physics.applyLinearImpulse(box, {0, 0.1}, box->position() + Point{5, 0});
    tick();
    EXPECT_GT(box->rotation, 0.5);
}

TEST_F(PhysicsTest, AbsurdValuesDoNotBringItDown) {
    physics.start();
    // 1e300 is finite as a double but too large for a float.
    physics.setGravity({1e300, std::nan("")});
    box->setScale(0);
    physics.addBody(box, {.density = -1, .friction = -1, .linearDamping = -60});
    physics.addBody(shelf, {.density = 1e300, .radius = 0});
    physics.applyLinearImpulse(shelf, {1e300, 1e300}, {});
    wait(1s);
    EXPECT_TRUE(std::isfinite(box->x) && std::isfinite(shelf->x));
}

TEST_F(PhysicsTest, TheHybridModeDrawsOutlinesUntilItIsLeft) {
    settle();
    // Taken when the box has come to rest, so that a later difference can come from the outlines
    // alone.
    const Bitmap plain = engine().display().screenshot();
    physics.setDrawMode(PhysicsDrawMode::Hybrid);
    tick();
    EXPECT_FALSE(engine().display().screenshot() == plain);
    physics.setDrawMode(PhysicsDrawMode::Normal);
    tick();
    EXPECT_TRUE(engine().display().screenshot() == plain);
}

} // namespace
} // namespace engine
