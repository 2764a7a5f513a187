#pragma once

#include "engine/base/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The machine that the program is told it runs on. The defaults are a Linux desktop.
struct DeviceProfile {
    /// "desktop" (also "linux"), "windows", "macos", "phone" (also "iphone"), "tablet" (also
    /// "ipad"), "android", "android-tablet", "console", "tv", "android-tv", "fire-tv" or "web".
    static std::optional<DeviceProfile> named(std::string_view name);
    /// The same device in the development simulator, which always has a mouse.
    DeviceProfile simulated() const;
    /// What the insets leave of a screen.
    Bounds safeArea(Size screen) const;

    /// The parts of the screen's width or height that notches and rounded corners take.
    struct Insets {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    /// "linux", "win32", "macos", "ios", "android", "tvos", "nx64" or "html5".
    std::string platform = "linux";
    std::string platformVersion{};
    /// "device", "simulator" or "browser".
    std::string environment = "device";
    std::string architecture = "x64";
    std::string manufacturer = "unknown";
    std::string model = "Desktop";
    std::string targetStore = "none";
    /// Empty for the name that the graphics driver gives.
    std::string renderer{};
    std::optional<int> androidApiLevel{};
    /// The categories of the Android intent that launched the program.
    std::vector<std::string> launchCategories{};
    Insets safeInsets{};
    /// Without one, the pointer makes touches and taps but no mouse events.
    bool hasMouse = true;
};

} // namespace engine
