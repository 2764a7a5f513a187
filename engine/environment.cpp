/*
 * Gathers from the operating system what a real run needs: the kernel's release and machine name,
 * the folders for saved data and caches, and a random seed. Each folder comes from its XDG
 * variable when that holds an absolute path, and otherwise lies below the home folder. Throws when
 * a home folder is needed and none can be found.
 */
#include "engine/environment.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The base directory rules say that a relative path in one of these variables is to be ignored.
std::optional<fs::path> absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

// The password database is asked only when HOME is unset, empty or relative.
fs::path homeFolder() {
    if (const auto home = absolutePathIn("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    if (!user) throw std::runtime_error("There is no home folder to keep saved games in.");
    return user->pw_dir;
}

fs::path baseFolder(const char* variable, const fs::path& belowHome) {
    // The home folder is looked up only when the variable gives nothing, so a missing one does no
    // harm while both variables are set.
    const auto folder = absolutePathIn(variable);
    return folder ? *folder : homeFolder() / belowHome;
}

DeviceProfile thisDevice() {
    DeviceProfile device;
    if (utsname names{}; uname(&names) == 0) {
        device.platformVersion = names.release;
        // "x86_64" is what a Mac calls itself, and programs tell one by it.
        if (std::string_view(names.machine) != "x86_64") device.architecture = names.machine;
    }
    return device;
}

} // namespace

Environment Environment::ofThisMachine(Application application, fs::path resources) {
    std::string name = application.appName;
    // The cast keeps characters beyond ASCII, which can be negative as char, within the range that
    // tolower accepts.
    for (char& letter : name) letter = std::tolower(static_cast<unsigned char>(letter));
    return {.application = std::move(application),
            .device = thisDevice(),
            .directories = {.resources = {std::move(resources)},
                            .documents = baseFolder("XDG_DATA_HOME", ".local/share") / name,
                            .caches = baseFolder("XDG_CACHE_HOME", ".cache") / name},
            .seed = std::random_device()(),
            .virtualStartTime = std::nullopt,
            .isOffscreen = false,
            .audio = AudioOutput::Device,
            .network = NetworkAccess::Internet};
}

} // namespace engine
