/*
 * Reads a particle description in one pass through two small helpers, one for a number with a
 * fallback and one for a mean with its variance. Numbers that are not found become 0 unless a call
 * names another default, and the simulation then works from the recipe alone.
 */
#include "engine/display/particle_recipe.h"

#include "engine/base/json.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double mostParticles = 10'000;
/// The format gives its blend factors as OpenGL's numbers.
constexpr double blendFactorOne = 1;

} // namespace

ParticleRecipe::ParticleRecipe(const Json& description) {
    const auto number = [&](const std::string& key, double otherwise = 0) {
        return json::get<double>(description, key).value_or(otherwise);
    };
    const auto spread = [&](const std::string& key) {
        // For "speed" this reads "speed" and "speedVariance"; keys that break the pattern are
        // spelt out below.
        return Spread{number(key), number(key + "Variance")};
    };
    json::read(description, "textureFileName", textureFileName);
    isAdditive = number("blendFuncDestination") == blendFactorOne;
    isRadial = number("emitterType") == 1;
    isFlipped = number("yCoordFlipped") == -1;
    // Clamped before the conversion to an integer, so a negative count becomes 0 and 25,000
    // becomes 10,000.
    maxParticles = std::clamp(number("maxParticles"), 0.0, mostParticles);
    duration = number("duration", -1);

    lifespan = spread("particleLifespan");
    angle = spread("angle");
    // Only the variances are read, so the means stay 0 and births centre on the emitter.
    sourceX.variance = number("sourcePositionVariancex");
    sourceY.variance = number("sourcePositionVariancey");
    startSize = spread("startParticleSize");
    finishSize = spread("finishParticleSize");
    startRotation = spread("rotationStart");
    finishRotation = spread("rotationEnd");
    std::size_t index = 0;
    for (const std::string name : {"Red", "Green", "Blue", "Alpha"}) {
        startColour[index] = {number("startColor" + name), number("startColorVariance" + name)};
        finishColour[index] = {number("finishColor" + name), number("finishColorVariance" + name)};
        ++index;
    }

    gravity = {number("gravityx"), number("gravityy")};
    speed = spread("speed");
    radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")};
    tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")};

    // The radius runs from "maxRadius" at birth to "minRadius" at death.
    startRadius = spread("maxRadius");
    finishRadius = spread("minRadius");
    turnPerSecond = spread("rotatePerSecond");
}

} // namespace engine
