/*
 * Drives a video decoder from the frame event and keeps a separate soundtrack in step with its
 * state. scaffold opens the file, audioMixin may add the sound, and play starts both and begins
 * listening for frames. Each frame advances the decoder by the time that has passed, until the
 * video ends or stop is called; the picture and decoder are then released a little later and the
 * owner is told. Stopped is a final state, so a player plays once.
 */
#include "zarn/libs/video/video.h"

#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "engine/video/videos.h"
#include "zarn/libs/audio/audio.h"
#include "zarn/libs/pondrel.h"

namespace Pondrel {
namespace {

constexpr engine::Duration releaseDelay = 100ms;

/// News that a soundtrack was stopped comes a tick late, and a named sound may have its channel
/// by then.
bool isStillHeld(std::optional<int> channel) {
    return channel && !audio().activeChannels().contains(*channel);
}

} // namespace

Video::~Video() {
    stopSoundtrack();
}

void Video::scaffold(Setup setup) {
    _setup = std::move(setup);
    _decoder = platform().videos().open(_setup.file);
    if (!_decoder) return;
    _picture = display().newRect({}, _setup.position, _setup.size);
    _picture->setFill(_decoder->texture());
}

void Video::render(const engine::Handle<engine::Group>& group) {
    if (_picture) group->insert(_picture);
}

// Call this before play, which is where the soundtrack is started.
void Video::audioMixin(const engine::FilePath& file, int channel) {
    _soundtrack = platform().audio().loadStream(file);
    _channel = channel;
}

Video::Info Video::info() const {
    return _decoder ? _decoder->info() : Info{};
}

void Video::play() {
    // Only a ready video starts here; resume ignores one that is playing or stopped.
    if (_state != State::Ready) {
        resume();
        return;
    }
    startSoundtrack();
    _state = State::Playing;
    platform().enterFrame().listen(_owner, [this] { enterFrame(); });
}

void Video::pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    if (isStillHeld(_activeChannel)) platform().audio().pause(*_activeChannel);
    if (_decoder) _decoder->pause();
}

void Video::resume() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    if (isStillHeld(_activeChannel)) platform().audio().resume(*_activeChannel);
    if (_decoder) _decoder->resume();
}

void Video::stop() {
    _state = State::Stopped;
    platform().enterFrame().stopListening(_owner);
    stopSoundtrack();
    if (_decoder) _decoder->pause();
    platform().timers().performWithDelay(_owner, releaseDelay, [this] { release(); });
}

void Video::enterFrame() {
    const engine::Duration now = platform().clock().now();
    // The first frame has no previous time, so its step is zero.
    const engine::Duration step = now - std::exchange(_previousTime, now).value_or(now);
    // The time is noted even while paused, so a pause of five seconds does not become a
    // five-second step on resuming.
    if (_state != State::Playing) return;

    if (_decoder) _decoder->advance(step);
    const Info progress = info();
    if (!progress.isDecoding || (_setup.duration && progress.elapsed >= *_setup.duration)) {
        _wasWatchedToEnd = true;
        stop();
    }
}

void Video::startSoundtrack() {
    if (!_soundtrack) return;
    // The sound service may have reserved every channel, leaving the platform none to choose.
    const int wanted =
        _channel != 0 ? _channel : audio().getFreeChannel(SoundType::Music).value_or(0);
    // Once the sound has ended, its channel may go to another, which pause and stop must not
    // touch.
    const auto onEnded = [this](const engine::SoundEnded&) { _activeChannel.reset(); };
    const int channel =
        platform().audio().play(_owner, _soundtrack, {.channel = wanted, .onComplete = onEnded});
    // Channel 0 means that the sound did not start; the video plays on without it.
    if (channel == 0) return;
    _activeChannel = channel;
    audio().setVolume(audio().getVolume(SoundType::Music).value_or(1), channel);
}

void Video::stopSoundtrack() {
    if (isStillHeld(_activeChannel)) platform().audio().stop(*_activeChannel);
    _activeChannel.reset();
    _soundtrack.reset();
}

void Video::release() {
    // The picture goes first, as it is filled with the decoder's texture.
    _picture.reset();
    _decoder.reset();
    // A copy, as the owner may destroy this player from inside it.
    if (const auto onEnded = _setup.onPlaybackEnded) onEnded(_wasWatchedToEnd);
}

} // namespace Pondrel
