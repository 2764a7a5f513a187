#pragma once

#include "engine/display/display_object.h"

namespace engine {

/// A source of particles. It runs from the moment it is made.
class Emitter : public DisplayObject {
public:
    void start();
    /// Makes no more particles; those alive run their course.
    void stop();
    /// Freezes the particles where they are.
    void pause();
};

} // namespace engine
