#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The hints and their screen.
class Hints {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    bool input(const PointerInput&) { return false; }
    void button(const Pondrel::ButtonEvent&) {}
    void open() {}
    void close() {}
    bool isOpen() const { return false; }
};

} // namespace adventure
