#pragma once

#include "zarn/audio/whereabouts.h"
#include "zarn/types.h"

#include <vector>

namespace adventure {

/// Music that belongs to some part of the game. It fades in when the player gets there, plays its
/// tracks one after another, and fades out when they leave.
class Soundtrack {
public:
    /// From an entry of `soundtracks` in audio.cfg.
    explicit Soundtrack(const Json& entry);

    bool belongsTo(const Whereabouts& where) const;
    /// One frame of playing or fading in.
    void keepPlaying();
    /// One frame of fading out.
    void fadeOut();

private:
    const std::string& currentTrack() const;
    void startCurrentTrack();
    void advance();

    std::optional<std::string> _area;
    std::optional<std::string> _location;
    std::vector<std::string> _notInStages;
    std::optional<std::vector<std::string>> _onlyInStages;
    bool _stopInFrontEnd = false;
    bool _shuffle = false;
    std::vector<std::string> _tracks;
    /// The change of volume in each frame of a fade.
    double _fadeSpeed = 0.01;
    /// Counted from 1.
    std::optional<int> _index;
    Owner _owner;
};

} // namespace adventure
