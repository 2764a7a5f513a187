/*
 * Plays a video in a display rectangle, with the file's own sound on an audio channel beside it.
 * load() prepares the decoder, the fill and the sound; after play(), step() moves the decoder on
 * by one tick length for each enterFrame signal. Nothing ties the sound to the picture's clock, so
 * pausing, ending and losing the picture act on the channel separately.
 */
#include "engine/video/video.h"

#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/time/timers.h"
#include "engine/video/videos.h"

#include <filesystem>

namespace engine {

Video::Video(Engine& engine, const Handle<Group>& parent, Point centre, Size size)
    : event(&engine.diagnostics()), _engine(engine),
      _picture(engine.display().newRect(parent, centre, size)) {
    _picture->setFill({});
    engine.enterFrame().listen(_owner, [this] { step(); });
}

Video::~Video() {
    stopSound();
}

void Video::load(const FilePath& path) {
    stopSound();
    _isPlaying = false;
    const std::string name = std::filesystem::path(path.name).replace_extension(".ogv");
    _decoder = _engine.videos().open({name, path.root});
    _sound = _decoder ? _engine.audio().loadStreamFromMemory(_decoder->soundtrack()) : nullptr;
    _picture->setFill(_decoder ? Paint(_decoder->texture()) : Paint());

    // A second load() before the notice has gone out cancels it, so listeners hear one phase, that
    // of the newest file.
    _loadOwner.cancelAll();
    _engine.timers().performWithDelay(_loadOwner, {}, [this] {
        if (_picture) event.emit(_decoder ? VideoPhase::Ready : VideoPhase::Failed);
    });
}

void Video::play() {
    if (_isPlaying || !_decoder || !_decoder->info().isDecoding) return;
    _isPlaying = true;
    if (_sound) startSound();
    if (_channel != 0) _engine.audio().resume(_channel);
}

void Video::pause() {
    _isPlaying = false;
    if (_channel != 0) _engine.audio().pause(_channel);
}

void Video::step() {
    if (!_picture) {
        _isPlaying = false;
        stopSound();
    }
    if (!_isPlaying) return;
    _decoder->advance(tickLength);
    if (_decoder->info().isDecoding) return;
    _isPlaying = false;
    stopSound();
    // Comes last because a listener may destroy this object, after which no member may be touched.
    event.emit(VideoPhase::Ended);
}

void Video::startSound() {
    // A game may reserve every channel, so the last that is free is borrowed.
    Audio& audio = _engine.audio();
    // Taking the handle out makes this a single start: a later play() finds _sound null and only
    // resumes the channel.
    const SoundHandle sound = std::exchange(_sound, nullptr);
    for (int channel = Audio::channelCount; channel > 0 && _channel == 0; --channel) {
        _channel = audio.play(_soundOwner, sound,
                              {.channel = channel, .onComplete = [this](auto&) { _channel = 0; }});
    }
    if (_channel != 0) audio.setVolume(_channel, 1);
}

void Video::stopSound() {
    _soundOwner.cancelAll();
    if (_channel != 0) _engine.audio().stop(std::exchange(_channel, 0));
}

} // namespace engine
