#pragma once

#include "engine/time/transitions.h"
#include "zarn/libs/audio/sound.h"

#include <map>
#include <vector>

namespace Pondrel {

class Audio;

/// Plays a list of sounds for ever: in turn, at random, or all together. Tracks count from 1.
class Playlist {
public:
    struct Options {
        std::optional<double> volume{};
        /// Called when the track that this `play` starts runs to its end; in simultaneous mode,
        /// whenever any track does.
        Completion onComplete{};
    };

    Playlist(Audio& audio, std::vector<std::string> sounds);

    void play();
    void play(Options options);
    void pause();
    void resume();
    void stop();
    void toggle();
    /// True until the first `resume`; `play` does not change it.
    bool isPaused() const { return _isPaused; }
    bool isPlaying() const { return _isPlaying; }

    void next();
    void previous();
    void incrementTrackIndex(int step = 1);
    void setTrackIndex(std::optional<int> index);
    std::optional<int> getTrackIndex() const { return _current; }
    /// A track other than the current one, if there is another; 0 for an empty list.
    int random() const;
    void shuffle();
    const std::vector<std::string>& sounds() const { return _sounds; }

    void enableRandomMode() { _isRandom = true; }
    void disableRandomMode() { _isRandom = false; }
    bool isRandomModeEnabled() const { return _isRandom; }
    void enableSimultaneousMode() { _isSimultaneous = true; }
    void disableSimultaneousMode() { _isSimultaneous = false; }
    bool isSimultaneousModeEnabled() const { return _isSimultaneous; }

    /// A factor on the volume of each sound's type.
    void setVolume(double volume);
    double getVolume() const { return _volume; }
    /// Fades the volume. `done` is called only at the end of a fade to silence.
    void changeVolume(double target, engine::Duration time, Completion done = {});
    void cancelVolumeChange();
    void mute();
    void unmute();
    void toggleMute();
    bool isMuted() const { return _volumeAtMute.has_value(); }

    void destroy();

private:
    std::vector<std::string> currentSounds() const;
    void start(const std::string& sound);
    void onSoundCompleted(const std::string& sound);
    void step(int direction);
    double channelVolume(const std::string& sound) const;

    Audio& _audio;
    std::vector<std::string> _sounds;
    std::optional<int> _current;
    std::map<std::string, Play> _plays;
    Completion _onComplete;
    double _volume = 1;
    std::optional<double> _volumeAtMute;
    bool _isPaused = true;
    bool _isPlaying = false;
    bool _isRandom = false;
    bool _isSimultaneous = false;
    engine::TransitionId _fade{};
    engine::Owner _owner;
};

/// A number from 1 to `count` that differs from `current` if it can; 0 when `count` is.
int randomOtherTrack(int count, std::optional<int> current);

} // namespace Pondrel
