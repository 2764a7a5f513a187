/*
 * Keeps a clock for a Theora stream and copies the frame that is due into one lasting texture. The
 * caller supplies the time through advance(), and the clock stands still while paused or once the
 * stream has run out.
 */
#include "engine/video/video_decoder.h"

#include "engine/time/deadline.h"
#include "engine/video/theora_stream.h"

namespace engine {

VideoDecoder::VideoDecoder(std::unique_ptr<TheoraStream> stream)
    : _stream(std::move(stream)),
      _texture(std::make_shared<Texture>(_stream->width(), _stream->height())) {
    // No time passes here, but the first frame reaches the texture before anyone shows it.
    advance({});
}

VideoDecoder::~VideoDecoder() = default;

Size VideoDecoder::pixelSize() const {
    return {static_cast<double>(_stream->width()), static_cast<double>(_stream->height())};
}

VideoDecoder::Info VideoDecoder::info() const {
    const bool hasAudio = !soundtrack().empty();
    return {.paused = _isPaused,
            .hasAudio = hasAudio,
            .hasVideo = true,
            .isDecoding = _isDecoding,
            .elapsed = _elapsed,
            .availableAudio = hasAudio && _isDecoding,
            .availableVideo = _isDecoding};
}

const std::string& VideoDecoder::soundtrack() const {
    return _stream->soundtrack();
}

void VideoDecoder::advance(Duration time) {
    if (_isPaused || !_isDecoding) return;
    _elapsed += time;
    // Late frames are skipped: with frames ending at 40, 80 and 120 ms, an elapsed 100 ms passes
    // two and uploads only the third.
    while (_isDecoding && hasReached(_elapsed, _stream->frameEnd())) {
        _isDecoding = _stream->nextFrame();
    }
    if (auto picture = _stream->takePicture()) _texture->replace(std::move(*picture));
}

} // namespace engine
