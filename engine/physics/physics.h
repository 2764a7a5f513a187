#pragma once

#include "engine/display/display_object.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class Display;
class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };
/// Hybrid draws the outlines of the bodies over the scene; Debug draws them on black.
enum class PhysicsDrawMode { Normal, Hybrid, Debug };

/// The values that data files call "static", "hybrid" and so on.
std::optional<BodyType> bodyTypeNamed(std::string_view name);
std::optional<PhysicsDrawMode> physicsDrawModeNamed(std::string_view name);

struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    /// Makes the body a circle; otherwise it is the object's scaled rectangle.
    std::optional<double> radius{};
    /// Other bodies pass through a sensor.
    bool isSensor = false;
    double linearDamping = 0;
    double angularDamping = 0;
};

/// Rigid bodies that move display objects, each in its parent's coordinates, at 30 units to the
/// metre. Moving an object carries its body along, and removing it takes the body away. An object
/// with no body is ignored.
class Physics {
public:
    using Object = const Handle<DisplayObject>&;

    explicit Physics(Display& display);
    ~Physics();

    /// Does nothing when already started.
    void start();
    bool isStarted() const { return _world != nullptr; }
    /// In metres per second squared; 9.8 downwards until it is set.
    void setGravity(Point gravity);
    void setDrawMode(PhysicsDrawMode mode) { _drawMode = mode; }

    /// Replaces any body that the object had. False before `start`.
    bool addBody(Object object, const BodyOptions& options);
    bool hasBody(Object object) const;
    void setSensor(Object object, bool isSensor);
    bool isSensor(Object object) const;
    /// An impulse in newton seconds, at a point in the coordinates of the object's parent.
    void applyLinearImpulse(Object object, Point impulse, Point at);

    /// Moves the bodies on by one tick.
    void update();

private:
    void drawOutlines();

    Display& _display;
    std::unique_ptr<PhysicsWorld> _world;
    Point _gravity{0, 9.8};
    PhysicsDrawMode _drawMode = PhysicsDrawMode::Normal;
    Owned<DisplayObject> _outlines;
};

} // namespace engine
