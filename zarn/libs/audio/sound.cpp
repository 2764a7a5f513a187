/*
 * Indexes an array of names with the enum's value, so the array must keep the order of
 * `SoundType`.
 */
#include "zarn/libs/audio/sound.h"

namespace Pondrel {

std::string_view nameOf(SoundType type) {
    constexpr std::array names{"sfx", "music", "voice", "background"};
    return names.at(static_cast<std::size_t>(type));
}

} // namespace Pondrel
