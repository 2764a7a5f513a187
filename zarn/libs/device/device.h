#pragma once

#include "engine/system/device_profile.h"

namespace Pondrel {

/// Answers what the game asks about the machine it runs on.
class Device {
public:
    explicit Device(const engine::DeviceProfile& profile) : _profile(profile) {}

    const std::string& getPlatform() const { return _profile.platform; }
    /// "device", "simulator" or "browser".
    const std::string& getEnvironment() const { return _profile.environment; }
    const std::string& getArchitecture() const { return _profile.architecture; }
    const std::string& getModel() const { return _profile.model; }
    const std::string& getTargetStore() const { return _profile.targetStore; }
    /// Nothing off Android.
    std::optional<int> getAPILevel() const { return _profile.androidApiLevel; }

    bool isReal() const { return getEnvironment() == "device"; }
    /// Whether this is the development environment.
    bool isSimulator() const { return getEnvironment() == "simulator"; }

    bool isDesktop() const {
        return getModel() == "Desktop" || isOSX() || isWindows() || isLinux();
    }
    bool isOSX() const { return getPlatform() == "macos"; }
    bool isWindows() const { return getPlatform() == "win32"; }
    bool isLinux() const { return getPlatform() == "linux"; }

    bool isMobile() const { return isIOS() || isAndroid(); }
    bool isIOS() const { return getPlatform() == "ios"; }
    bool isIPad() const { return getModel() == "iPad"; }
    bool isAndroid() const;
    bool isKindle() const;

    bool isTV() const { return isAppleTV() || isAmazonTV() || isAndroidTV(); }
    bool isAppleTV() const { return getPlatform() == "tvos"; }
    bool isAmazonTV() const { return getModel() == "AFTB"; }
    bool isAndroidTV() const;

    bool isConsole() const { return isNintendoSwitch(); }
    bool isNintendoSwitch() const { return getPlatform() == "nx64"; }
    bool isWeb() const { return getPlatform() == "html5" || getEnvironment() == "browser"; }

    /// Whether the Steam client library lies beside the game.
    bool isSteam() const;
    /// True on macOS only, since Linux gives its processors the same names.
    bool architectureIsOSX() const;
    bool architectureIsWindows() const;
    bool willGPUHaveIssuesWithCaptures() const;

private:
    const engine::DeviceProfile& _profile;
};

Device& device();

} // namespace Pondrel
