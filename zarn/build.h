#pragma once

#include <optional>
#include <string>

namespace adventure {

/// Which version of the game this is.
class Build {
public:
    Build();

    std::string versionNumber() const;
    std::string buildNumber() const;
    const std::string& buildStage() const { return _stage; }
    bool isAlpha() const { return _stage == "alpha"; }
    bool isBeta() const { return _stage == "beta"; }
    bool isRelease() const { return _stage == "release"; }

    /// The largest scale of picture that this build uses on this screen: 2, 3 or 4.
    int maxImageScale() const;
    /// The same as a file name's suffix, such as "@2x".
    std::string maxImageSuffix() const;

private:
    std::optional<std::string> _version;
    std::optional<std::string> _build;
    std::string _stage;
};

} // namespace adventure
