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

    Sprite() = default;
    /// The sheet must have frames and its content size, and the sequence only frames of the sheet.
    Sprite(Scene& scene, ImageSheet sheet, std::shared_ptr<const Picture> picture,
           SpriteSequence sequence);

    /// Goes on from the frame shown, or from the start once the sequence has ended.
    void play();
    void pause();
    bool isPlaying() const;
    /// The place in the sequence, counted from 1.
    int frame() const;
    void setFrame(int frame);

    Signal<Phase> stepped;

    /// Until this is called, a sprite has the size of the frame that it shows.
    void setSize(Size size) override;

protected:
    void cropPicture(DrawCommand& command) const override;
    void advance() override;
    void onRemoved() override;

private:
    const ImageSheet::Frame& sheetFrame() const;
    int stepsInPass() const;
    void step();
    void fitToFrame();

    ImageSheet _sheet;
    SpriteSequence _sequence;
    /// The place in one pass, counted from 0; a bouncing pass goes there and back.
    int _step = 0;
    int _passesDone = 0;
    Duration _timeOnFrame{};
    bool _isPlaying = false;
    bool _hasEnded = false;
    bool _hasOwnSize = false;
};

} // namespace engine
