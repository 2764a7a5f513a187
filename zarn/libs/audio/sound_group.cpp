/*
 * Passes each name to `Audio` in list order; the flag tells which of the two calls came last, not
 * whether every sound loaded.
 */
#include "zarn/libs/audio/sound_group.h"

#include "zarn/libs/audio/audio.h"

namespace Pondrel {

SoundGroup::SoundGroup(Audio& audio, std::vector<std::string> sounds)
    : _audio(audio), _sounds(std::move(sounds)) {}

void SoundGroup::load() {
    for (const std::string& sound : _sounds) _audio.load(sound);
    _isLoaded = true;
}

void SoundGroup::unload() {
    for (const std::string& sound : _sounds) _audio.unload(sound);
    _isLoaded = false;
}

} // namespace Pondrel
