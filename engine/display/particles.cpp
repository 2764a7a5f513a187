/*
 * Simulates an emitter's particles step by step. A step that is not paused first makes the
 * particles that are due, while emission lasts, then ages them all, drops the dead and rebuilds
 * the list of appearances that callers read. Random values are drawn once, at birth; after that a
 * particle's state follows from them and its age, plus a running velocity if it is thrown.
 * Stopping ends births only, so those alive live out their time.
 */
#include "engine/display/particles.h"

#include "engine/display/particle_recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace engine {
namespace {

/// A value at a particle's birth and at its death.
struct Course {
    double start = 0;
    double finish = 0;

    double at(double progress) const { return std::lerp(start, finish, progress); }
};

/// One particle's fate, drawn at its birth, and how far along it is.
struct Life {
    double age = 0;
    double lifespan = 0;
    Course size, rotation, radius;
    std::array<Course, 4> colour;
    Point origin, offset, velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double angle = 0;
    double turnPerSecond = 0;
};

Point towards(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

// Works in the description's own axes, before any flip. The velocity is updated first and the new
// one moves the particle, so the path depends a little on the length of the steps.
void fall(Life& life, Point gravity, double seconds) {
    const Point position = life.origin + life.offset;
    const double distance = std::hypot(position.x, position.y);
    // Exactly at the emitter no direction is outwards; the zero vector avoids a division by zero
    // and cancels both accelerations.
    const Point outwards = distance > 0 ? position * (1 / distance) : Point{};
    // A quarter turn: outwards (1, 0) gives sideways (0, 1).
    const Point sideways{-outwards.y, outwards.x};
    const Point acceleration =
        gravity + outwards * life.radialAcceleration + sideways * life.tangentialAcceleration;
    life.velocity = life.velocity + acceleration * seconds;
    life.offset = life.offset + life.velocity * seconds;
}

void circle(Life& life) {
    const double angle = life.angle + life.turnPerSecond * life.age;
    // Worked out from the age rather than added up, so the length of the steps does not matter.
    // The minus puts the particle opposite its angle: angle 0 and radius 50 give (-50, 0).
    life.offset = towards(angle) * -life.radius.at(life.age / life.lifespan);
}

Particle appearanceOf(const Life& life, bool isFlipped) {
    // Lives that have reached their lifespan are dropped before this is called, so the divisor is
    // above 0 and progress stays below 1.
    const double progress = life.age / life.lifespan;
    const Point position = life.origin + life.offset;
    const auto& [red, green, blue, alpha] = life.colour;
    return {
        .position = {position.x, isFlipped ? -position.y : position.y},
        .size = life.size.at(progress),
        .rotation = life.rotation.at(progress),
        .colour = {red.at(progress), green.at(progress), blue.at(progress), alpha.at(progress)}};
}

} // namespace

struct ParticleSystem::State {
    State(const Json& description, std::uint32_t seed) : recipe(description), random(seed) {}

    /// Not a standard distribution, as those differ from one library to the next.
    double draw(ParticleRecipe::Spread spread) {
        // Scales the generator's range to -1 to 1, so mean 10 and variance 4 give values from 6 to
        // 14.
        return spread.mean + spread.variance * (2.0 * random() / std::mt19937::max() - 1);
    }

    // The order of the draws is part of the result: moving, adding or skipping one changes the
    // values that follow it for the same seed.
    Life newLife() {
        Life life;
        life.lifespan = draw(recipe.lifespan);
        life.size.start = std::max(draw(recipe.startSize), 0.0);
        // A mean of exactly -1 keeps the birth size, and takes no draw for the finish.
        const bool keepsSize = recipe.finishSize.mean == -1;
        life.size.finish = keepsSize ? life.size.start : std::max(draw(recipe.finishSize), 0.0);
        life.rotation = {draw(recipe.startRotation), draw(recipe.finishRotation)};
        for (std::size_t part = 0; part < life.colour.size(); ++part) {
            life.colour[part] = {std::clamp(draw(recipe.startColour[part]), 0.0, 1.0),
                                 std::clamp(draw(recipe.finishColour[part]), 0.0, 1.0)};
        }
        life.angle = draw(recipe.angle);
        if (recipe.isRadial) {
            life.radius = {draw(recipe.startRadius), draw(recipe.finishRadius)};
            life.turnPerSecond = draw(recipe.turnPerSecond);
        } else {
            life.origin = {draw(recipe.sourceX), draw(recipe.sourceY)};
            life.velocity = towards(life.angle) * draw(recipe.speed);
            life.radialAcceleration = draw(recipe.radialAcceleration);
            life.tangentialAcceleration = draw(recipe.tangentialAcceleration);
        }
        return life;
    }

    /// At the rate that keeps `maxParticles` alive.
    void emit(double seconds) {
        const double lifespan =
            recipe.lifespan.mean > 0 ? recipe.lifespan.mean : std::abs(recipe.lifespan.variance);
        if (lifespan <= 0) return;
        const double room = recipe.maxParticles - lives.size();
        // With 100 particles, a lifespan of 2 seconds and a step of 0.1, 5 fall due. Fractions
        // carry over to the next step. The cap at the free room keeps the count within the maximum
        // and stops a backlog from building up while it is full.
        owed = std::min(owed + recipe.maxParticles * seconds / lifespan, room);
        for (; owed >= 1; --owed) lives.push_back(newLife());
        emittedFor += seconds;
        if (recipe.duration >= 0 && emittedFor >= recipe.duration) isEmitting = false;
    }

    void move(double seconds) {
        for (Life& life : lives) life.age += seconds;
        // This also removes newborns whose drawn lifespan is 0 or less before they are shown. The
        // others keep their order, oldest first.
        std::erase_if(lives, [](const Life& life) { return life.age >= life.lifespan; });
        particles.clear();
        for (Life& life : lives) {
            if (recipe.isRadial) {
                circle(life);
            } else {
                fall(life, recipe.gravity, seconds);
            }
            particles.push_back(appearanceOf(life, recipe.isFlipped));
        }
    }

    const ParticleRecipe recipe;
    std::mt19937 random;
    std::vector<Life> lives;
    std::vector<Particle> particles;
    /// Particles due but not yet made.
    double owed = 0;
    double emittedFor = 0;
    bool isEmitting = true;
    bool isPaused = false;
};

ParticleSystem::ParticleSystem(const Json& description, std::uint32_t seed)
    : _state(std::make_unique<State>(description, seed)) {}

ParticleSystem::~ParticleSystem() = default;

const std::string& ParticleSystem::textureFileName() const {
    return _state->recipe.textureFileName;
}

bool ParticleSystem::isAdditive() const {
    return _state->recipe.isAdditive;
}

void ParticleSystem::start() {
    _state->isPaused = false;
    // The old flag tells a resume from a restart: only a stopped system has its duration counted
    // from 0 again.
    if (!std::exchange(_state->isEmitting, true)) _state->emittedFor = 0;
}

void ParticleSystem::stop() {
    _state->isEmitting = false;
    _state->isPaused = false;
}

void ParticleSystem::pause() {
    _state->isPaused = true;
}

void ParticleSystem::advance(Duration time) {
    if (_state->isPaused) return;
    const double seconds = time / 1s;
    // Newborns are moved in the same step, so they are first seen one step old.
    if (_state->isEmitting) _state->emit(seconds);
    _state->move(seconds);
}

const std::vector<Particle>& ParticleSystem::particles() const {
    return _state->particles;
}

} // namespace engine
