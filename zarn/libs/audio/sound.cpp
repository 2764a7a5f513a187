#include "zarn/libs/audio/sound.h"

namespace Pondrel {

std::string_view nameOf(SoundType type) {
    constexpr std::array names{"sfx", "music", "voice", "background"};
    return names.at(static_cast<std::size_t>(type));
}

std::optional<SoundType> soundTypeNamed(std::string_view name) {
    for (const SoundType type : soundTypes) {
        if (nameOf(type) == name) return type;
    }
    return std::nullopt;
}

} // namespace Pondrel
