#pragma once

#include <string>
#include <vector>

namespace Pondrel {

class Audio;

/// Sounds that are loaded and unloaded together.
class SoundGroup {
public:
    SoundGroup(Audio& audio, std::vector<std::string> sounds);

    void load();
    void unload();
    bool isLoaded() const { return _isLoaded; }
    void destroy() { unload(); }

private:
    Audio& _audio;
    std::vector<std::string> _sounds;
    bool _isLoaded = false;
};

} // namespace Pondrel
