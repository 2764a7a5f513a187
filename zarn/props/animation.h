#pragma once

#include "zarn/props/animation_frames.h"
#include "zarn/props/prop.h"

#include <functional>

namespace adventure {

/// Steps through numbered picture files, in named sequences. It runs until it is stopped, and it
/// steps while hidden too.
class Animation : public Prop {
public:
    static constexpr std::string_view visualType = "animation";
    static constexpr int forwards = 1;
    static constexpr int backwards = -1;

    struct Report {
        enum class Phase { FrameChange, Ended };

        Phase phase;
        std::string sequence;
        Animation& prop;
        /// The frame asked for, which is past the end of the sequence when it wraps.
        int frame;
    };
    using Listener = std::function<void(const Report&)>;

    void pause() { _isPaused = true; }
    void stop() { _isStopped = true; }
    void resume() { _isPaused = _isStopped = false; }
    bool isPaused() const { return _isPaused; }
    bool isStopped() const { return _isStopped; }

    /// The place in the current sequence, from 1.
    int getFrame() const { return _frame; }
    /// Past either end it wraps, keeps its picture and reports Ended, even when silent.
    void setFrame(int frame, bool silent = false);
    void setListener(Listener listener) { _listener = std::move(listener); }
    /// A listener that hears only of the end.
    void onEnded(engine::Callback callback);

    void setDirection(int direction) { _direction = direction; }
    int getDirection() const { return _direction; }

    void setSequence(std::string name, bool silent = false);
    /// Empty when there is no such sequence.
    const FrameSequence& getSequence(std::string_view name) const;
    const std::string& getCurrentSequence() const { return _currentSequence; }
    int countFrames(std::string_view sequence = AnimationFrames::all) const;

    /// How many ticks each frame lasts. Without a frame time the animation does not step.
    void setFrameTime(double ticks) { _frameTime = ticks; }
    double getFrameTime() const { return _frameTime; }

private:
    engine::Handle<engine::DisplayObject> initVisual(VisualRecord& record) override;
    void step() override;
    void onPostBuild() override { setFrame(_frame, true); }
    const FrameEntry* currentEntry() const;
    void report(Report::Phase phase, int frame);

    AnimationFrames _frames;
    std::string _currentSequence{AnimationFrames::all};
    Listener _listener;
    int _frame = 1;
    int _direction = forwards;
    double _frameTime = 0;
    double _ticks = 0;
    bool _isPaused = false;
    bool _isStopped = false;
};

} // namespace adventure
