#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Pondrel {

/// Answers what the game asks about the machine it runs on. It works before `init` too.
class Device {
public:
    struct Params {
        /// The categories of the Android intent that launched the game.
        std::vector<std::string> launchCategories{};
    };

    void init() { init(Params{}); }
    void init(Params params) { _params = std::move(params); }

    std::string getPlatform() const;
    /// "device", "simulator" or "browser".
    std::string getEnvironment() const;
    std::string getArchitecture() const;
    std::string getModel() const;
    std::string getTargetStore() const;
    /// Nothing off Android.
    std::optional<int> getAPILevel() const;

    bool isReal() const;
    /// Whether this is the development environment.
    bool isSimulator() const;

    bool isDesktop() const;
    bool isOSX() const;
    bool isWindows() const;
    bool isLinux() const;

    bool isMobile() const;
    bool isIOS() const;
    bool isIPad() const;
    bool isAndroid() const;
    bool isKindle() const;

    bool isTV() const;
    bool isAppleTV() const;
    bool isAmazonTV() const;
    bool isAndroidTV() const;

    bool isConsole() const { return isNintendoSwitch(); }
    bool isNintendoSwitch() const;
    bool isWeb() const;

    /// Whether the Steam client library lies beside the game.
    bool isSteam() const;
    /// True on macOS only, since Linux gives its processors the same names.
    bool architectureIsOSX() const;
    bool architectureIsWindows() const;
    bool willGPUHaveIssuesWithCaptures() const;

private:
    Params _params;
};

Device& device();

} // namespace Pondrel
