#pragma once

#include "engine/display/display_object.h"

namespace engine {

class ParticleSystem;
struct Picture;

/// A source of particles. It runs from the moment it is made.
class Emitter : public DisplayObject {
public:
    Emitter() = default;
    Emitter(Scene& scene, std::shared_ptr<ParticleSystem> system,
            std::shared_ptr<const Picture> picture);

    void start();
    /// Makes no more particles; those alive run their course.
    void stop();
    /// Freezes the particles where they are.
    void pause();
    /// Those alive now.
    std::size_t particleCount() const;

protected:
    std::optional<Bounds> extent(const Transform&) const override { return std::nullopt; }
    bool contains(Point) const override { return false; }
    void paint(const Canvas& canvas) const override;
    void advance() override;

private:
    std::shared_ptr<ParticleSystem> _system;
    std::shared_ptr<const Picture> _picture;
};

} // namespace engine
