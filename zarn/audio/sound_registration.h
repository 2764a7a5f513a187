#pragma once

#include "zarn/types.h"

namespace adventure {

/// Names every sound below "game/audio" for the sound service: "sfx/generic/doorUnlock.ogg" becomes
/// the effect "generic-doorUnlock". Then adds the sounds and playlists that audio.cfg names.
void registerSounds(const Json& config);

} // namespace adventure
