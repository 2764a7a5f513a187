/*
 * Plays a list of sounds through Audio, either one track after another or all at once. start hands
 * each sound to Audio with a completion, and that completion leads to the next track, or to the
 * same sound again in simultaneous mode, for as long as _isPlaying holds. Tracks are numbered from
 * 1, and currentSounds turns the mode and the number into the sounds that the other methods act
 * on. The list's volume is multiplied by that of the sound's type.
 */
#include "zarn/libs/audio/playlist.h"

#include "zarn/libs/audio/audio.h"
#include "zarn/libs/pondrel.h"
#include "zarn/libs/random/random.h"

#include <cmath>

namespace Pondrel {

// Draws until the track differs from the current one, which needs at least two tracks to end.
// Smaller counts are returned as they are: 1 gives track 1, and 0 gives 0, which currentSounds
// treats as no track.
int randomOtherTrack(int count, std::optional<int> current) {
    if (count <= 1) return count;
    while (true) {
        const int track = random().inRange(1, count);
        if (track != current) return track;
    }
}

Playlist::Playlist(Audio& audio, std::vector<std::string> sounds)
    : _audio(audio), _sounds(std::move(sounds)) {}

void Playlist::play() {
    play(Options{});
}

void Playlist::play(Options options) {
    // A fade still running would overwrite the volume set here on its next step.
    cancelVolumeChange();
    _isPlaying = true;
    // Set before the sounds start, as start works out their volume from _volume.
    setVolume(options.volume.value_or(_volume));
    if (!_current) _current = _isRandom ? random() : 1;
    _onComplete = std::move(options.onComplete);
    for (const std::string& sound : currentSounds()) start(sound);
}

void Playlist::pause() {
    for (const std::string& sound : currentSounds()) _audio.pause(sound);
    _isPaused = true;
    _isPlaying = false;
}

void Playlist::resume() {
    for (const std::string& sound : currentSounds()) {
        _audio.resume(sound);
        // Audio refuses a sound that is already playing, so this starts only those that no longer
        // hold a channel.
        if (_isSimultaneous) start(sound);
    }
    _isPaused = false;
    _isPlaying = true;
}

void Playlist::stop() {
    for (const std::string& sound : currentSounds()) _audio.stop(sound);
    _isPlaying = false;
}

void Playlist::toggle() {
    if (_isPaused) {
        resume();
    } else {
        pause();
    }
}

std::vector<std::string> Playlist::currentSounds() const {
    if (_isSimultaneous) return _sounds;
    // An unset number or one outside the list gives no sounds, so an empty list plays nothing and
    // raises no error.
    if (!_current || *_current < 1 || *_current > std::ssize(_sounds)) return {};
    return {_sounds[static_cast<std::size_t>(*_current - 1)]};
}

void Playlist::start(const std::string& sound) {
    const Completion onEnded(_owner, [this, sound](bool completed) {
        if (completed) onSoundCompleted(sound);
    });
    const auto play = _audio.play(sound, {.volume = channelVolume(sound), .onComplete = onEnded});
    // A refused play leaves the earlier entry. Entries for finished plays do no harm, as Audio
    // ignores volume changes for them.
    if (play) _plays[sound] = *play;
}

void Playlist::onSoundCompleted(const std::string& sound) {
    // A copy, as the caller may play again from inside it.
    const Completion onComplete = _onComplete;
    onComplete(true);
    // Checked after the callback, which may itself have stopped or paused the list.
    if (!_isPlaying) return;
    if (_isSimultaneous) {
        start(sound);
    } else {
        next();
    }
}

void Playlist::next() {
    step(1);
}

void Playlist::previous() {
    step(-1);
}

void Playlist::step(int direction) {
    // Comes before the number changes, because stop finds the sound to silence through _current.
    stop();
    if (_isRandom) {
        _current = random();
    } else {
        incrementTrackIndex(direction);
    }
    play();
}

void Playlist::incrementTrackIndex(int step) {
    const int count = static_cast<int>(_sounds.size());
    const int index = _current.value_or(0) + step;
    // Wraps at both ends: of 3 tracks, 3 + 1 gives 1 and 1 - 1 gives 3. An unset number counts as
    // 0, so a first step forward gives 1 and a first step back gives 3.
    _current = index > count ? 1 : index < 1 ? count : index;
}

void Playlist::setTrackIndex(std::optional<int> index) {
    if (index) _current = index;
}

int Playlist::random() const {
    return randomOtherTrack(static_cast<int>(_sounds.size()), _current);
}

// Swaps the last open place with one drawn from the places up to and including it, then closes
// that place and moves down. The draws count from 1, hence the - 1 on both iterators.
void Playlist::shuffle() {
    for (int count = static_cast<int>(_sounds.size()); count >= 2; --count) {
        const int drawn = Pondrel::random().inRange(1, count);
        std::iter_swap(_sounds.begin() + count - 1, _sounds.begin() + drawn - 1);
    }
}

double Playlist::channelVolume(const std::string& sound) const {
    const auto type = _audio.getSoundType(sound);
    if (isMuted() || !type) return 0;
    // A list at 0.5 with a type volume of 0.8 gives 0.4; a type that has no volume set counts as
    // 1.
    return _volume * _audio.getVolume(*type).value_or(1);
}

void Playlist::setVolume(double volume) {
    if (volume == _volume) return;
    _volume = volume;
    for (const auto& [sound, play] : _plays) _audio.setVolume(channelVolume(sound), play);
}

void Playlist::changeVolume(double target, engine::Duration time, Completion done) {
    cancelVolumeChange();
    // The starting volume is captured once, so steps do not build on one another: from 1 to 0, a
    // progress of 0.25 gives 0.75.
    const auto onStep = [this, from = _volume, target](double progress) {
        setVolume(std::lerp(from, target, progress));
    };
    const auto onComplete = [this, target, done = std::move(done)] {
        setVolume(target);
        // The caller hears back only after a fade to silence; a change to any other volume ends
        // without a call.
        if (target == 0) done(true);
    };
    _fade = platform().transitions().run(
        _owner, {.time = time, .onStep = onStep, .onComplete = onComplete});
}

void Playlist::cancelVolumeChange() {
    platform().transitions().cancel(_fade);
}

void Playlist::mute() {
    if (isMuted()) return;
    _volumeAtMute = _volume;
    setVolume(0);
}

void Playlist::unmute() {
    // Emptied before the volume is set, because channelVolume gives 0 for as long as the list
    // counts as muted.
    if (const auto volume = std::exchange(_volumeAtMute, {})) setVolume(*volume);
}

void Playlist::toggleMute() {
    if (isMuted()) {
        unmute();
    } else {
        mute();
    }
}

void Playlist::destroy() {
    // Ends the owner under which this list's completions and volume changes were registered.
    _owner.end();
}

} // namespace Pondrel
