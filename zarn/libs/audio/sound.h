#pragma once

#include "engine/base/duration.h"
#include "engine/base/owner.h"
#include "engine/files/file_path.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Pondrel {

/// Each type has its own volume and its own block of channels.
enum class SoundType { SFX, Music, Voice, Background };

inline constexpr std::array soundTypes{SoundType::SFX, SoundType::Music, SoundType::Voice,
                                       SoundType::Background};

/// "sfx", "music", "voice" or "background".
std::string_view nameOf(SoundType type);

struct SoundDefinition {
    engine::FilePath file{};
    /// A sound without a type can be loaded but not played.
    std::optional<SoundType> type{};
};

/// What to do when a sound ends, and on whose behalf: `{_owner, [this] { open(); }}`. The function
/// may take a bool, which is true when the sound ran to its end and false when it was stopped.
class Completion {
public:
    Completion() = default;

    template <typename Function>
    Completion(const engine::Owner& owner, Function function) {
        _function = owner.guard([function = std::move(function)](bool completed) {
            if constexpr (std::is_invocable_v<const Function&, bool>) {
                function(completed);
            } else {
                function();
            }
        });
    }

    explicit operator bool() const { return static_cast<bool>(_function); }
    void operator()(bool completed) const {
        if (_function) _function(completed);
    }

private:
    std::function<void(bool)> _function;
};

inline constexpr int loopForever = -1;

struct PlayOptions {
    std::optional<double> volume{};
    /// A factor on the playback rate.
    std::optional<double> pitch{};
    /// How many more times the sound plays after the first, or `loopForever`.
    int loops = 0;
    Completion onComplete{};
};

/// One start of one sound. Its channel may be another sound's by now; `serial` tells them apart.
struct Play {
    int channel = 0;
    std::uint64_t serial = 0;

    friend bool operator==(Play, Play) = default;
};

} // namespace Pondrel
