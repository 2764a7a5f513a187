#pragma once

#include "engine/base/duration.h"
#include "engine/base/geometry.h"

#include <memory>
#include <string>

namespace engine {

class Texture;
class TheoraStream;

/// An Ogg Theora file, decoded into a texture as far as it is told to go. Made by Videos.
class VideoDecoder {
public:
    struct Info {
        bool paused = false;
        /// The layout of the texture's pixels.
        std::string format = "RGBA";
        bool hasAudio = false;
        bool hasVideo = false;
        /// False once the last frame has had its time.
        bool isDecoding = false;
        Duration elapsed{};
        /// Whether there is more of each to come.
        bool availableAudio = false;
        bool availableVideo = false;
    };

    explicit VideoDecoder(std::unique_ptr<TheoraStream> stream);
    ~VideoDecoder();

    /// Holds the first frame from the start.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    Size pixelSize() const;
    Info info() const;
    /// The file's own Vorbis sound as an Ogg file; empty when it has none.
    const std::string& soundtrack() const;

    /// Moves on, unless paused, and puts the frame that is then due in the texture.
    void advance(Duration time);
    void pause() { _isPaused = true; }
    void resume() { _isPaused = false; }

private:
    std::unique_ptr<TheoraStream> _stream;
    std::shared_ptr<Texture> _texture;
    Duration _elapsed{};
    bool _isPaused = false;
    bool _isDecoding = true;
};

} // namespace engine
