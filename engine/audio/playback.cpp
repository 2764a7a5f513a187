/*
 * Follows one sound tick by tick. `advance` moves the fade and the time left, then feeds the voice
 * if there is one. The voice decides when the sound has completed; without it the time left does.
 */
#include "engine/audio/playback.h"

#include "engine/time/deadline.h"

#include <algorithm>

namespace engine {
namespace {

// Repeated steps can leave a rounding remainder just above zero, so a fade is not compared with
// exactly 0.
constexpr double inaudible = 1e-6;

} // namespace

Playback::Playback(const SoundHandle& sound, const PlayOptions& options, bool isAudible) {
    if (isAudible) _voice = std::make_unique<Voice>(sound, options.loops);
    // A 3 s sound with 2 loops gets 9 s. It is counted even beside a voice, so that `silence` can
    // hand over midway.
    if (options.loops >= 0) _timeLeft = sound->duration() * (options.loops + 1.0);
    if (options.fadeIn > tickLength) {
        _fade = 0;
        _fadePerTick = tickLength / options.fadeIn;
    }
}

void Playback::setPaused(bool isPaused) {
    _isPaused = isPaused;
    // Resuming needs no call here: the next `feed` restarts the source.
    if (isPaused && _voice) _voice->pause();
}

void Playback::fadeOut(Duration time) {
    _isFadingOut = true;
    // Starts from the present level: at 0.5, a fade over 1 s drops 0.5 / 60 a tick. It replaces a
    // fade-in still under way.
    _fadePerTick = -_fade * (tickLength / std::max(tickLength, time));
}

void Playback::advance(double volume) {
    // A paused sound that has been told to fade out must still give up its channel.
    if (_isPaused && !_isFadingOut) return;
    _fade = std::clamp(_fade + _fadePerTick, 0.0, 1.0);
    if (_isPaused) return;
    if (_timeLeft) *_timeLeft -= tickLength * pitch;
    if (_voice) _voice->feed(volume * _fade, pitch);
}

bool Playback::hasCompleted() const {
    return _voice ? _voice->hasFinished() : _timeLeft && hasReached({}, *_timeLeft);
}

bool Playback::hasFadedOut() const {
    return _isFadingOut && _fade < inaudible;
}

} // namespace engine
