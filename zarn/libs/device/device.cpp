#include "zarn/libs/device/device.h"

#include "engine/files/files.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/utilities/lists.h"
#include "zarn/libs/utilities/text.h"

#include <array>

namespace Pondrel {
namespace {

using Utilities::tableContains;

constexpr std::array macArchitectures{"i386", "x86_64", "ppc", "ppc64"};
constexpr std::array windowsArchitectures{"x86", "x64", "IA64", "ARM"};

constexpr std::array renderersWithUnreliableCaptures{
    "Radeon RX560",
    "Intel UHD Graphics 630",
    "Intel(R) UHD Graphics 630",
    "Nvidia GeForce GTX 750 Ti",
    "Nvidia GeForce GTX 965m",
    "Nvidia GeForce GTX 1060",
    "Nvidia GeForce GTX 1650",
    "Nvidia GeForce GTX 1650 with Max-Q Design",
    "Nvidia GeForce GTX 2060",
    "Nvidia GeForce RTX 2070 SUPER",
    "GeForce RTX 2080 Ti/PCIe/SSE2",
};

/// Where the client library would be, seen from the resource folder.
std::optional<std::filesystem::path> steamLibrary(const Device& device) {
    if (device.isOSX()) return "../../Plugins/libsteam_api.dylib";
    if (device.isWindows()) return "../steam_api.dll";
    if (device.isLinux()) return "libsteam_api.so";
    return std::nullopt;
}

} // namespace

bool Device::isAndroid() const {
    return Utilities::toLower(getPlatform()) == "android";
}

bool Device::isKindle() const {
    return getModel() == "Kindle Fire" || getModel() == "WFJWI" || getModel().starts_with("KF");
}

bool Device::isAndroidTV() const {
    return isReal() &&
           tableContains(_profile.launchCategories, "android.intent.category.LEANBACK_LAUNCHER");
}

bool Device::isSteam() const {
    const auto library = steamLibrary(*this);
    if (!library) return false;
    const auto resources = files().locate("");
    std::error_code ignored;
    return resources && std::filesystem::is_regular_file(*resources / *library, ignored);
}

bool Device::architectureIsOSX() const {
    return isOSX() && tableContains(macArchitectures, getArchitecture());
}

bool Device::architectureIsWindows() const {
    return tableContains(windowsArchitectures, getArchitecture());
}

bool Device::willGPUHaveIssuesWithCaptures() const {
    return tableContains(renderersWithUnreliableCaptures, _profile.renderer);
}

} // namespace Pondrel
