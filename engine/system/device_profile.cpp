/*
 * Turns a short device name into a filled-in profile, and derives the simulator variant and the
 * safe area from a profile. Small helpers build on one another: android() starts from
 * touchDevice(), and withNotch() and asTelevision() take a finished profile and change one field.
 * Whatever a branch does not name keeps the default from the struct, which describes a Linux
 * desktop.
 */
#include "engine/system/device_profile.h"

namespace engine {
namespace {

DeviceProfile touchDevice(std::string platform, std::string manufacturer, std::string model,
                          std::string store) {
    return {.platform = std::move(platform),
            .architecture = "arm64",
            .manufacturer = std::move(manufacturer),
            .model = std::move(model),
            .targetStore = std::move(store),
            .hasMouse = false};
}

DeviceProfile android(std::string manufacturer, std::string model, std::string store) {
    auto device =
        touchDevice("android", std::move(manufacturer), std::move(model), std::move(store));
    device.androidApiLevel = 33;
    return device;
}

DeviceProfile withNotch(DeviceProfile device) {
    // These are fractions of the screen, not pixels. The top is not named and so stays 0.
    device.safeInsets = {.left = 0.05, .right = 0.05, .bottom = 0.05};
    return device;
}

DeviceProfile asTelevision(DeviceProfile device) {
    device.launchCategories = {"android.intent.category.LEANBACK_LAUNCHER"};
    return device;
}

} // namespace

// Names are matched exactly, including case. An unknown one gives nullopt, not the default
// desktop, so a caller can tell a mistyped name from "desktop".
std::optional<DeviceProfile> DeviceProfile::named(std::string_view name) {
    if (name == "desktop" || name == "linux") return DeviceProfile{};
    if (name == "windows") return DeviceProfile{.platform = "win32"};
    if (name == "macos") {
        return DeviceProfile{
            .platform = "macos", .architecture = "x86_64", .manufacturer = "Apple"};
    }
    if (name == "phone" || name == "iphone") {
        return withNotch(touchDevice("ios", "Apple", "iPhone", "apple"));
    }
    if (name == "tablet" || name == "ipad") return touchDevice("ios", "Apple", "iPad", "apple");
    if (name == "android") return android("Google", "Pixel", "google");
    if (name == "android-tablet") return android("Amazon", "Kindle Fire", "amazon");
    if (name == "android-tv") return asTelevision(android("Google", "Android TV", "google"));
    if (name == "fire-tv") return android("Amazon", "AFTB", "amazon");
    if (name == "tv") return touchDevice("tvos", "Apple", "Apple TV", "apple");
    // Going through touchDevice gives the console arm64 and no mouse.
    if (name == "console") return touchDevice("nx64", "Nintendo", "Switch", "none");
    if (name == "web") {
        return DeviceProfile{.platform = "html5",
                             .environment = "browser",
                             .architecture = "wasm",
                             .model = "Browser"};
    }
    return std::nullopt;
}

DeviceProfile DeviceProfile::simulated() const {
    // Works on a copy, so the profile it is called on stays as it was. Platform, store and insets
    // carry over unchanged.
    DeviceProfile device = *this;
    device.environment = "simulator";
    device.hasMouse = true;
    return device;
}

Bounds DeviceProfile::safeArea(Size screen) const {
    // A phone with insets of 0.05 left, right and bottom, on a screen of 800 by 400, keeps x from
    // 40 to 760 and y from 0 to 380.
    return {screen.width * safeInsets.left, screen.height * safeInsets.top,
            screen.width * (1 - safeInsets.right), screen.height * (1 - safeInsets.bottom)};
}

} // namespace engine
