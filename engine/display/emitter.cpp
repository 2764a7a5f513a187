/*
 * Steps a particle system once a tick and draws its particles with a single command. The controls
 * do nothing on an emitter made without a system, as an empty handle leads to.
 */
#include "engine/display/emitter.h"

#include "engine/display/particles.h"
#include "engine/display/scene.h"
#include "engine/render/bounds.h"

namespace engine {

Emitter::Emitter(Scene& scene, std::shared_ptr<ParticleSystem> system,
                 std::shared_ptr<const Picture> picture)
    : DisplayObject(scene), _system(std::move(system)), _picture(std::move(picture)) {
    // Without this `advance` would not be called, and the particles would stand still.
    scene.animate(*this);
}

void Emitter::start() {
    if (_system) _system->start();
}

void Emitter::stop() {
    if (_system) _system->stop();
}

void Emitter::pause() {
    if (_system) _system->pause();
}

std::size_t Emitter::particleCount() const {
    return _system ? _system->particles().size() : 0;
}

void Emitter::paint(const Canvas& canvas) const {
    std::optional<Bounds> area;
    // A particle of size 10, turned by 45 degrees, reaches 7.07 from its centre; the margin here
    // is 7.1.
    for (const Particle& particle : _system->particles()) {
        // Wide enough for the square at any angle.
        const Bounds box = grown(Bounds::around(particle.position, {}), particle.size * 0.71);
        // The first box starts the area, so the origin is not drawn into it.
        area = united(area.value_or(box), box);
    }
    if (!area) return;
    DrawCommand command{.figure = Particles{_system->particles(), _system->isAdditive()},
                        .area = *area};
    if (_picture) command.source = _picture;
    canvas.draw(std::move(command));
}

void Emitter::advance() {
    _system->advance(tickLength);
}

} // namespace engine
