#pragma once

#include "engine/video/video.h"
#include "engine/video/video_decoder.h"

namespace engine {

/// Opens Ogg Theora files.
class Videos {
public:
    explicit Videos(Engine& engine) : _engine(engine) {}

    /// For a caller that keeps time and shows the texture itself. Null, and reported, when the file
    /// is absent or damaged.
    std::unique_ptr<VideoDecoder> open(const FilePath& path);
    std::unique_ptr<Video> newVideo(const Handle<Group>& parent, Point centre, Size size);

private:
    Engine& _engine;
};

} // namespace engine
