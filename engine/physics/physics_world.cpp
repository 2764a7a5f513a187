/*
 * Couples display objects to Box2D bodies through links, each with the place where the two last
 * agreed. On a step, links whose objects are gone are removed, objects that the program moved
 * carry their bodies along, the world advances, and awake bodies that can move write their new
 * place back. Values are converted and clamped on the way into Box2D. The world owns the bodies,
 * so a link's pointer is good only until `removeBodies` destroys the body.
 */
#include "engine/physics/physics_world.h"

#include "engine/base/duration.h"
#include "engine/display/group.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double unitsPerMetre = 30;
constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr int circleSides = 24;
// Box2D aborts on values beyond what it can solve, and these may come from data files.
constexpr double largestValue = 1e6;
constexpr double smallestHalfSide = 0.01;

// NaN becomes 0 before the clamp, as `std::clamp` would pass it through. With a `lowest` above 0
// it then ends there: a NaN side gives 0.01.
float safe(double value, double lowest = -largestValue) {
    return std::clamp(std::isnan(value) ? 0 : value, lowest, largestValue);
}

b2Vec2 toMetres(Point point) {
    return {safe(point.x / unitsPerMetre), safe(point.y / unitsPerMetre)};
}

Point toUnits(b2Vec2 point) {
    return Point{point.x, point.y} * unitsPerMetre;
}

b2BodyType nativeType(BodyType type) {
    if (type == BodyType::Static) return b2_staticBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

/// The body's origin is the object's anchor, so its shape is set off from there.
void addFixture(b2Body& body, const DisplayObject& object, const BodyOptions& options) {
    const Size size{object.width() * object.xScale, object.height() * object.yScale};
    // An object 60 wide with `anchorX` 0 has its centre 30 units, or 1 metre, from the body's
    // origin, and a half side of 1 metre. A negative scale flips the offset, while `half` takes
    // the size without its sign.
    const b2Vec2 centre =
        toMetres({(0.5 - object.anchorX) * size.width, (0.5 - object.anchorY) * size.height});
    const auto half = [](double side) {
        return safe(std::abs(side) / 2 / unitsPerMetre, smallestHalfSide);
    };
    b2PolygonShape box;
    box.SetAsBox(half(size.width), half(size.height), centre, 0);
    b2CircleShape circle;
    circle.m_p = centre;
    // Doubled because `half` halves it: a radius of 15 gives 30 / 2 / 30 = 0.5 metres, whatever
    // the object's scale.
    circle.m_radius = half(2 * options.radius.value_or(0));

    b2FixtureDef fixture;
    fixture.shape = options.radius ? static_cast<const b2Shape*>(&circle) : &box;
    fixture.density = safe(options.density, 0);
    fixture.friction = safe(options.friction, 0);
    fixture.restitution = safe(options.bounce, 0);
    fixture.isSensor = options.isSensor;
    // Box2D copies the shape, so the local ones may go.
    body.CreateFixture(&fixture);
}

std::vector<b2Vec2> cornersOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    std::vector<b2Vec2> corners;
    for (int side = 0; side < circleSides; ++side) {
        const b2Rot turn(2 * b2_pi * side / circleSides);
        corners.push_back(circle.m_p + circle.m_radius * turn.GetXAxis());
    }
    return corners;
}

} // namespace

struct PhysicsWorld::Link {
    /// Moves the body to where the program has put the object; true when it had been moved.
    bool carryBody() const {
        if (object->position() == position && object->rotation == rotation) return false;
        position = object->position();
        rotation = object->rotation;
        body->SetTransform(toMetres(position), safe(rotation * radiansPerDegree));
        return true;
    }

    void moveObject() const {
        if (body->GetType() == b2_staticBody || !body->IsAwake()) return;
        // Stored in the link too, or `carryBody` would take the world's own movement for the
        // program's and every body would be woken again at the next step.
        object->setPosition(position = toUnits(body->GetPosition()));
        object->rotation = rotation = body->GetAngle() / radiansPerDegree;
    }

    Handle<DisplayObject> object;
    b2Body* body;
    /// Where the two last agreed.
    mutable Point position{};
    mutable double rotation = 0;
};

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2_zero)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Point gravity) {
    _world->SetGravity({safe(gravity.x), safe(gravity.y)});
    wakeAll();
}

void PhysicsWorld::add(Object object, const BodyOptions& options) {
    removeBodies([&](const Link& link) { return link.object == object; });
    b2BodyDef definition;
    definition.type = nativeType(options.type);
    definition.linearDamping = safe(options.linearDamping, 0);
    definition.angularDamping = safe(options.angularDamping, 0);
    _links.push_back({.object = object, .body = _world->CreateBody(&definition)});
    // A new body stands unturned at the origin, as do the link's initial values, so an object
    // elsewhere moves it and one already there needs nothing.
    _links.back().carryBody();
    addFixture(*_links.back().body, *object, options);
}

void PhysicsWorld::setSensor(Object object, bool isSensor) {
    const Link* link = find(object);
    if (!link) return;
    link->body->GetFixtureList()->SetSensor(isSensor);
    wakeAll();
}

bool PhysicsWorld::isSensor(Object object) const {
    const Link* link = find(object);
    return link && link->body->GetFixtureList()->IsSensor();
}

void PhysicsWorld::applyLinearImpulse(Object object, Point impulse, Point at) {
    const Link* link = find(object);
    if (!link) return;
    // A move since the last step has to reach the body first, or the impulse would act at the
    // wrong distance from its centre.
    link->carryBody();
    link->body->ApplyLinearImpulse({safe(impulse.x), safe(impulse.y)}, toMetres(at), true);
}

void PhysicsWorld::step() {
    // Comes first, as the steps below reach through each link's object.
    removeBodies([](const Link& link) { return !link.object; });
    // Counts instead of asking for any, which would stop at the first moved object and leave the
    // other bodies behind.
    if (std::ranges::count_if(_links, &Link::carryBody) > 0) wakeAll();
    _world->Step(1.0f / ticksPerSecond, velocityIterations, positionIterations);
    for (const Link& link : _links) link.moveObject();
}

std::vector<std::vector<Point>> PhysicsWorld::outlines() const {
    std::vector<std::vector<Point>> outlines;
    for (const Link& link : _links) {
        auto& outline = outlines.emplace_back();
        for (const b2Vec2 corner : cornersOf(*link.body->GetFixtureList()->GetShape())) {
            const Point inParent = toUnits(link.body->GetWorldPoint(corner));
            outline.push_back(link.object->parent()->localToContent(inParent));
        }
        outline.push_back(outline.front());
    }
    return outlines;
}

const PhysicsWorld::Link* PhysicsWorld::find(Object object) const {
    const auto link =
        std::ranges::find_if(_links, [&](const Link& each) { return each.object == object; });
    // An empty handle finds nothing, even when a link's own object is gone.
    return link == _links.end() || !object ? nullptr : &*link;
}

// Asks about each link twice, so the answer must not change between the two passes. The bodies go
// first, while the links still hold their pointers.
void PhysicsWorld::removeBodies(const std::function<bool(const Link&)>& isUnwanted) {
    for (const Link& link : _links) {
        if (isUnwanted(link)) _world->DestroyBody(link.body);
    }
    std::erase_if(_links, isUnwanted);
}

/// A sleeping body would not notice that what it rests on has changed.
void PhysicsWorld::wakeAll() {
    for (const Link& link : _links) link.body->SetAwake(true);
}

} // namespace engine
