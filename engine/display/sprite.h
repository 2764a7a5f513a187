#pragma once

#include "engine/base/duration.h"
#include "engine/display/shape.h"

#include <vector>

namespace engine {

/// One picture that holds many frames.
struct ImageSheet {
    struct Frame {
        Bounds area{};
        /// For a frame whose clear margins were trimmed: its size before, and where `area`'s
        /// top-left corner lay in it.
        std::optional<Size> sourceSize{};
        Point sourceOffset{};
    };

    FilePath path{};
    std::vector<Frame> frames{};
    /// The picture's size in the units of the frames, when those are not its pixels.
    std::optional<Size> contentSize{};
};

struct SpriteSequence {
    /// Frames of the sheet, counted from 1. Empty is all of them.
    std::vector<int> frames{};
    /// The length of one pass; without it each frame lasts one tick.
    std::optional<Duration> time{};
    /// 0 loops for ever.
    int loopCount = 0;
    bool bounces = false;
};

/// Shows the frames of a sheet in turn.
class Sprite : public Shape {
public:
    enum class Phase { Next, Loop, Ended };

    void play();
    void pause();
    bool isPlaying() const;
    /// The place in the sequence, counted from 1.
    int frame() const;
    void setFrame(int frame);

    Signal<Phase> stepped;
};

} // namespace engine
