#pragma once

#include "engine/audio/audio.h"
#include "engine/base/signal.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/video/video_decoder.h"

namespace engine {

class Engine;

enum class VideoPhase { Ready, Ended, Failed };

/// A picture that plays a video by itself, with the sound that is in the file. Made by Videos. It
/// stops when it is destroyed or its picture is removed, and a listener may destroy it.
class Video {
public:
    Video(Engine& engine, const Handle<Group>& parent, Point centre, Size size);
    ~Video();

    /// Ready or Failed follows in the next tick. Of "intro.mp4", it is "intro.ogv" that plays.
    void load(const FilePath& path);
    /// Starts, or goes on after a pause.
    void play();
    void pause();
    bool isPlaying() const { return _isPlaying; }

    const Handle<Shape>& picture() const { return _picture; }

    Signal<VideoPhase> event;

private:
    void step();
    void startSound();
    void stopSound();

    Engine& _engine;
    Owned<Shape> _picture;
    std::unique_ptr<VideoDecoder> _decoder;
    /// Until it is started.
    SoundHandle _sound;
    int _channel = 0;
    bool _isPlaying = false;
    Owner _owner;
    Owner _loadOwner;
    Owner _soundOwner;
};

} // namespace engine
