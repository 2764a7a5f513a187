#pragma once

#include "engine/physics/physics.h"

#include <vector>

class b2World;

namespace engine {

/// The Box2D world, and the display object of each of its bodies.
class PhysicsWorld {
public:
    using Object = Physics::Object;

    PhysicsWorld();
    ~PhysicsWorld();

    void setGravity(Point gravity);
    void add(Object object, const BodyOptions& options);
    bool has(Object object) const { return find(object) != nullptr; }
    void setSensor(Object object, bool isSensor);
    bool isSensor(Object object) const;
    void applyLinearImpulse(Object object, Point impulse, Point at);
    void step();

    /// The closed outline of every body, in content coordinates.
    std::vector<std::vector<Point>> outlines() const;

private:
    struct Link;

    const Link* find(Object object) const;
    void removeBodies(const std::function<bool(const Link&)>& isUnwanted);
    void wakeAll();

    std::unique_ptr<b2World> _world;
    std::vector<Link> _links;
};

} // namespace engine
