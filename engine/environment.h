#pragma once

#include "engine/audio/audio_output.h"
#include "engine/base/geometry.h"
#include "engine/files/files.h"
#include "engine/net/network_access.h"
#include "engine/system/application.h"
#include "engine/system/device_profile.h"

#include <cstdint>
#include <optional>

namespace engine {

/// Everything that the engine knows of the outside world. The defaults are those of a test: no
/// screen, no sound, no network, and a clock that stands still between ticks.
struct Environment {
    /// The player's machine: its screen, sound card, network, clock and XDG folders, the last
    /// named after the application.
    static Environment ofThisMachine(Application application, std::filesystem::path resources);

    Application application{};
    DeviceProfile device{};
    /// With no `temporary`, the engine makes a private folder and removes it when it goes.
    Directories directories{};
    std::uint32_t seed = 1;

    /// The wall clock at the first tick, in seconds since the epoch; it then follows game time, in
    /// UTC. Nothing stands for the machine's own clock and time zone.
    std::optional<std::int64_t> virtualStartTime = 1'700'000'000;

    /// Draws into memory, at a size that never changes, and leaves the desktop alone: no real
    /// input is read and no link is really opened.
    bool isOffscreen = true;
    Size windowSize{1280, 720};

    AudioOutput audio = AudioOutput::Silent;
    NetworkAccess network = NetworkAccess::None;
};

} // namespace engine
