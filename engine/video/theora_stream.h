#pragma once

#include "engine/base/duration.h"
#include "engine/display/texture.h"

#include <memory>
#include <string>

namespace engine {

/// The frames of an Ogg Theora file, in order.
class TheoraStream {
public:
    /// Null unless the bytes hold a video of a sensible size, whose first frame is then decoded.
    static std::unique_ptr<TheoraStream> open(std::string_view bytes);
    ~TheoraStream();

    int width() const;
    int height() const;
    /// The time at which the present frame has been shown for long enough.
    Duration frameEnd() const;
    /// False at the end of the file, where the last frame stays.
    bool nextFrame();
    /// The present frame; nothing when it is the one that was taken last.
    std::optional<Bitmap> takePicture();

    /// The file's Vorbis stream as an Ogg file of its own; empty when it has none.
    const std::string& soundtrack() const;

private:
    struct State;

    TheoraStream();

    std::unique_ptr<State> _state;
};

} // namespace engine
