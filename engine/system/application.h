#pragma once

#include "engine/display/screen.h"
#include "engine/system/device_profile.h"

#include <optional>
#include <string>

namespace engine {

/// What a program says about itself before it starts.
struct Application {
    std::string appName{};
    std::string appVersion{};
    std::string appPackageId{};
    std::string mode{};
    std::string build{};
    /// The store's identifier of the program, which its plug-in is started with.
    std::string steamAppId{};
};

/// The landscape content area for a screen: 480 by 320, grown to the screen's shape. A screen of
/// unknown size counts as 4:3.
ContentLayout contentLayoutFor(const DeviceProfile& device, std::optional<Size> pixelSize);

} // namespace engine
