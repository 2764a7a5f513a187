#pragma once

#include "engine/base/duration.h"
#include "engine/base/geometry.h"
#include "engine/base/json_fwd.h"
#include "engine/base/rgba.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A square of the emitter's picture, in the emitter's coordinates.
struct Particle {
    Point position{};
    double size = 0;
    /// Degrees, clockwise.
    double rotation = 0;
    Rgba colour{};

    friend bool operator==(const Particle&, const Particle&) = default;
};

/// The motion of an emitter's particles, from a particle-designer description. It draws nothing.
class ParticleSystem {
public:
    ParticleSystem(const Json& description, std::uint32_t seed);
    ~ParticleSystem();

    const std::string& textureFileName() const;
    /// Whether particles add their light to what lies under them rather than cover it.
    bool isAdditive() const;

    /// Goes on after a pause, or starts emitting afresh.
    void start();
    void stop();
    void pause();
    void advance(Duration time);

    /// Those alive, oldest first.
    const std::vector<Particle>& particles() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace engine
