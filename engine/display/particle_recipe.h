#pragma once

#include "engine/base/geometry.h"
#include "engine/base/json_fwd.h"

#include <array>
#include <string>

namespace engine {

/// A particle-designer description. Times are in seconds, angles in degrees clockwise from the
/// right, and y grows downwards unless `yCoordFlipped` is -1.
struct ParticleRecipe {
    explicit ParticleRecipe(const Json& description);

    /// A value that each particle draws from within `variance` either side of `mean`.
    struct Spread {
        double mean = 0;
        double variance = 0;
    };

    std::string textureFileName;
    bool isAdditive = false;
    /// Particles circle the emitter, rather than being thrown and falling.
    bool isRadial = false;
    bool isFlipped = false;
    /// A fraction is dropped.
    std::size_t maxParticles = 0;
    /// Negative for ever.
    double duration = -1;

    Spread lifespan, angle, sourceX, sourceY;
    Spread startSize, finishSize, startRotation, finishRotation;
    /// Red, green, blue and alpha.
    std::array<Spread, 4> startColour, finishColour;

    Point gravity;
    Spread speed, radialAcceleration, tangentialAcceleration;

    Spread startRadius, finishRadius, turnPerSecond;
};

} // namespace engine
