#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

#include <optional>

namespace engine {

/// A sound from its start to its end. It keeps time by the tick, so that it runs the same course
/// whether or not anything can be heard.
class Playback {
public:
    Playback(const SoundHandle& sound, const PlayOptions& options, bool isAudible);

    bool isPaused() const { return _isPaused; }
    void setPaused(bool isPaused);
    void fadeOut(Duration time);
    bool isFadingOut() const { return _isFadingOut; }
    /// Goes on without the mixer.
    void silence() { _voice.reset(); }

    /// Moves on by one tick.
    void advance(double volume);
    bool hasCompleted() const;
    bool hasFadedOut() const;

    double pitch = 1;

private:
    std::unique_ptr<Voice> _voice;
    /// Nothing for a sound that loops for ever.
    std::optional<Duration> _timeLeft;
    double _fade = 1;
    double _fadePerTick = 0;
    bool _isFadingOut = false;
    bool _isPaused = false;
};

} // namespace engine
