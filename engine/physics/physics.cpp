/*
 * Wraps a rigid body world that exists only after `start`: until then calls about bodies do
 * nothing or answer false, while gravity and the draw mode are kept. Each `update` steps the world
 * first, which also drops bodies whose objects are gone, and then rebuilds the outlines as
 * ordinary display objects from where the bodies now stand.
 */
#include "engine/physics/physics.h"

#include "engine/display/display.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr Rgba outlineColour{0.4, 1, 0.4};

} // namespace

std::optional<BodyType> bodyTypeNamed(std::string_view name) {
    if (name == "static") return BodyType::Static;
    if (name == "kinematic") return BodyType::Kinematic;
    if (name == "dynamic") return BodyType::Dynamic;
    return std::nullopt;
}

std::optional<PhysicsDrawMode> physicsDrawModeNamed(std::string_view name) {
    if (name == "normal") return PhysicsDrawMode::Normal;
    if (name == "hybrid") return PhysicsDrawMode::Hybrid;
    if (name == "debug") return PhysicsDrawMode::Debug;
    return std::nullopt;
}

Physics::Physics(Display& display) : _display(display) {}

Physics::~Physics() = default;

void Physics::start() {
    if (_world) return;
    _world = std::make_unique<PhysicsWorld>();
    // Gravity may have been set before there was a world to take it.
    _world->setGravity(_gravity);
}

void Physics::setGravity(Point gravity) {
    _gravity = gravity;
    if (_world) _world->setGravity(gravity);
}

bool Physics::addBody(Object object, const BodyOptions& options) {
    if (!_world || !object) return false;
    _world->add(object, options);
    return true;
}

bool Physics::hasBody(Object object) const {
    return _world && _world->has(object);
}

void Physics::setSensor(Object object, bool isSensor) {
    if (_world) _world->setSensor(object, isSensor);
}

bool Physics::isSensor(Object object) const {
    return _world && _world->isSensor(object);
}

void Physics::applyLinearImpulse(Object object, Point impulse, Point at) {
    if (_world) _world->applyLinearImpulse(object, impulse, at);
}

void Physics::update() {
    if (!_world) return;
    _world->step();
    // Let go of in every mode, so that a change back to normal leaves no outlines held from the
    // last tick.
    _outlines.reset();
    if (_drawMode != PhysicsDrawMode::Normal) drawOutlines();
}

void Physics::drawOutlines() {
    const Handle<Group> group = _display.newGroup();
    _outlines = group;
    if (_drawMode == PhysicsDrawMode::Debug) {
        const Screen& screen = _display.screen();
        // Goes into the group ahead of the lines, which are to show on top of the black.
        _display.newRect(group, screen.centre(), screen.contentSize())->setFillColour(black);
    }
    for (auto& outline : _world->outlines()) {
        _display.newLine(group, std::move(outline))->strokeColour = outlineColour;
    }
}

} // namespace engine
