/*
 * Steps particle systems tick by tick and compares the oldest particle, which is the first in the
 * list, and the number alive with values worked out by hand. The tests share one fountain
 * description and alter single fields of it.
 */
#include "engine/display/particles.h"

#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

ParticleSystem fountain(const Json& changes = Json::object(), std::uint32_t seed = 1) {
    // A maximum of 60.5 over a life of 2 seconds means about 30 new particles a second.
    Json description{{"maxParticles", 60.5},
                     {"particleLifespan", 2},
                     {"angle", -90},
                     {"speed", 100},
                     {"gravityx", 40},
                     {"startParticleSize", 10},
                     {"finishParticleSize", 30},
                     {"startColorAlpha", 1}};
    // Fields in the changes replace those of the same name above; the rest stay.
    description.update(changes);
    return {description, seed};
}

void run(ParticleSystem& system, int ticks) {
    while (ticks-- > 0) system.advance(tickLength);
}

TEST(Particles, AreThrownAndChangeOverTheirLife) {
    auto system = fountain();
    // After 61 ticks the oldest particle is about one second old, half its life. Gravity has moved
    // it 40 / 2 = 20 sideways and its speed 100 upwards; its size is halfway from 10 to 30 and its
    // alpha has halved.
    run(system, 61);
    const Particle& oldest = system.particles().at(0);
    EXPECT_NEAR(oldest.position.x, 20, 1);
    EXPECT_NEAR(oldest.position.y, -100, 2);
    EXPECT_NEAR(oldest.size, 20, 0.3);
    EXPECT_NEAR(oldest.colour.a, 0.5, 0.02);
    EXPECT_NEAR(system.particles().size(), 30, 1);
    run(system, 600);
    EXPECT_NEAR(system.particles().size(), 59, 1);
}

TEST(Particles, ARadialEmitterSpiralsInwards) {
    auto system =
        fountain({{"emitterType", 1}, {"maxRadius", 100}, {"angle", 0}, {"rotatePerSecond", 90}});
    run(system, 61);
    EXPECT_NEAR(system.particles().at(0).position.x, 0, 2);
    // At half its life the radius has shrunk from 100 to 50, and a turn of 90 degrees puts the
    // particle straight above the centre.
    EXPECT_NEAR(system.particles().at(0).position.y, -50, 2);
}

TEST(Particles, PauseFreezesAndTheDurationOrAStopLetsThemDieOut) {
    auto system = fountain({{"duration", 1}});
    run(system, 30);
    const Point frozen = system.particles().at(0).position;
    system.pause();
    run(system, 600);
    EXPECT_EQ(system.particles().at(0).position, frozen);
    system.start();
    // Half of the one second of emission is left after the pause, and the last particle lives 2
    // seconds more: 150 ticks in all, so 160 are enough.
    run(system, 160);
    EXPECT_TRUE(system.particles().empty());

    system.start();
    run(system, 10);
    system.stop();
    run(system, 60);
    // Ten ticks bring out 10 * 30.25 / 60, or about 5 particles. After 60 more they are still
    // within their 120 ticks of life.
    EXPECT_EQ(system.particles().size(), 5);
}

TEST(Particles, TheSeedDecidesTheSpread) {
    const auto landing = [](std::uint32_t seed) {
        auto system = fountain({{"angleVariance", 90}}, seed);
        run(system, 30);
        return system.particles().at(0).position;
    };
    EXPECT_EQ(landing(1), landing(1));
    EXPECT_NE(landing(1), landing(2));
}

TEST(Particles, AnAbsurdDescriptionStaysWithinBounds) {
    // A missing description, negative and mistyped numbers, and rates far too high must all end
    // within the same cap on particles.
    for (const Json& description :
         {Json(), Json{{"maxParticles", -5}, {"particleLifespan", "long"}},
          Json{{"maxParticles", 1e300}, {"particleLifespan", 1e-300}},
          Json{{"maxParticles", 1e300}, {"particleLifespan", 0.1}}}) {
        ParticleSystem system(description, 1);
        run(system, 10);
        EXPECT_LE(system.particles().size(), 10'000);
    }
}

} // namespace
} // namespace engine
