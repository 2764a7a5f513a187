#pragma once

#include "zarn/libs/audio/sound.h"

#include <map>
#include <memory>

namespace engine {
class Sound;
}

namespace Pondrel {

using SoundHandle = std::shared_ptr<const engine::Sound>;

/// The sounds that have been given names, and those of them that are loaded.
class SoundBank {
public:
    /// Replaces an earlier definition of the name.
    void registerSound(const std::string& name, SoundDefinition definition, bool loadNow = false);
    /// Effects are loaded whole and the other types are streamed. Null when that fails.
    SoundHandle load(std::string_view name);
    /// Null unless the sound is loaded.
    SoundHandle get(std::string_view name) const;
    std::optional<SoundDefinition> getDefinition(std::string_view name) const;
    std::optional<SoundType> getSoundType(std::string_view name) const;
    std::optional<std::string> getHandleName(const SoundHandle& handle) const;
    bool isFileRegistered(std::string_view filename) const;

protected:
    void release(std::string_view name) { _handles.erase(std::string(name)); }
    void releaseAll() { _handles.clear(); }

private:
    std::map<std::string, SoundDefinition, std::less<>> _sounds;
    std::map<std::string, SoundHandle, std::less<>> _handles;
};

} // namespace Pondrel
