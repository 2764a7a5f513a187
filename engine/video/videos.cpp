/*
 * Reads a file and wraps it in a decoder, or hands out a self-playing Video that opens its files
 * through the same open().
 */
#include "engine/video/videos.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/files/files.h"
#include "engine/video/theora_stream.h"

namespace engine {

std::unique_ptr<VideoDecoder> Videos::open(const FilePath& path) {
    const auto bytes = _engine.files().read(path);
    if (auto stream = bytes ? TheoraStream::open(*bytes) : nullptr) {
        return std::make_unique<VideoDecoder>(std::move(stream));
    }
    // An unreadable file is only reported as missing; one that was read but rejected is logged as
    // well.
    if (bytes) logWarning("{} is not a video that can be played", path.name);
    _engine.diagnostics().reportMissing("video", path.name);
    return nullptr;
}

std::unique_ptr<Video> Videos::newVideo(const Handle<Group>& parent, Point centre, Size size) {
    return std::make_unique<Video>(_engine, parent, centre, size);
}

} // namespace engine
