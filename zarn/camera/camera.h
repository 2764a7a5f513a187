#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The player's camera.
class Camera {
public:
    void postInit() {}
    void update(double) {}
    void reset() {}
    void onLoad(const std::string&) {}
    void enable() {}
    void disable() {}
    bool isCameraItem(std::string_view) const { return false; }
    std::optional<std::string> takePhoto() { return {}; }
};

} // namespace adventure
