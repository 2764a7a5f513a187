/*
 * Answers questions about the game's version from the build config, falling back on the
 * application and the clock, and picks the picture scale for the screen.
 */
#include "zarn/build.h"

#include "engine/display/display.h"
#include "engine/system/system.h"
#include "engine/time/clock.h"
#include "zarn/config.h"
#include "zarn/libs/device/device.h"

namespace adventure {

Build::Build() {
    const Json config = readConfig("build");
    engine::json::read(config, "version", _version);
    engine::json::read(config, "build", _build);
    engine::json::read(config, "stage", _stage);
}

std::string Build::versionNumber() const {
    if (_version) return *_version;
    const std::string& ofApplication = platform().system().application().appVersion;
    return ofApplication.empty() ? "0.0.1" : ofApplication;
}

std::string Build::buildNumber() const {
    // Without a configured number this is the current time, so it changes from minute to minute.
    return _build ? *_build : platform().clock().format("%Y.%m.%d.%H%M");
}

int Build::maxImageScale() const {
    const std::string& suffix = display().screen().imageSuffix();
    // For "@3x", stoi reads the 3 and stops at the x.
    const int scale = suffix.empty() ? 4 : std::stoi(suffix.substr(1));
    const bool isCapped = Pondrel::device().isAndroid() || Pondrel::device().isWeb();
    // Only 4 is lowered, to 2; a scale of 3 stays.
    return scale == 4 && isCapped ? 2 : scale;
}

std::string Build::maxImageSuffix() const {
    return "@" + std::to_string(maxImageScale()) + "x";
}

} // namespace adventure
