#pragma once

#include "engine/display/display_object.h"
#include "zarn/flags/flags.h"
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
    static constexpr Flag<bool> firstPhotoTaken{"camera-firstPhotoTaken"};

    void postInit() {}
    void update(double) {}
    void reset() {}
    void onLoad(const std::string&) {}
    void enable() {}
    void disable() {}
    bool isCameraItem(std::string_view) const { return false; }
    bool pickedUp() { return false; }
    int count() const { return 0; }
    bool hasStageBeenPhotographed(std::string_view, const Slot& = {}) const { return false; }
    std::optional<std::string> takePhoto() { return {}; }
};

} // namespace adventure
