/*
 * Plays numbered pictures by swapping the fill of one shape. step() counts ticks and, when the
 * count fits the current entry's period, asks setFrame() for the next place in the direction of
 * play. setFrame() tells the listener, wraps at the ends, and shows the picture and plays its
 * sound. The frames are read in initVisual(), so sequences cannot be checked before the visual is
 * built.
 */
#include "zarn/props/animation.h"

#include "engine/display/display.h"
#include "zarn/audio/audio.h"
#include "zarn/core/core.h"
#include "zarn/props/visuals/factories.h"
#include "zarn/stage/stage.h"

#include <cmath>

namespace adventure {

namespace {

// Lets getSequence() return a reference even when the name is unknown.
const FrameSequence noFrames;

// The remainder is measured to the nearest multiple, so rounding on either side is forgiven: 3
// against 0.1 leaves about -1.7e-16, not 0. A period of 0 never matches, which keeps an animation
// without a frame time still.
bool isMultipleOf(double count, double period) {
    constexpr double roundingError = 1e-6;
    return period > 0 && std::abs(std::remainder(count, period)) < roundingError;
}

} // namespace

Handle<engine::DisplayObject> Animation::initVisual(VisualRecord& record) {
    _frames = AnimationFrames::read(record.json, getStage()->getPath());
    _frame = 1;
    engine::json::read(record.json, "direction", _direction);
    engine::json::read(record.json, "time", _frameTime);
    // The prop's own property wins over the record's "time".
    if (property("frameTime")) _frameTime = property("frameTime").number();

    const auto visual = visuals::newAnimation(record, *getStage());
    for (const FrameEntry& entry : getSequence(AnimationFrames::all)) {
        display().preload(_frames.file(entry));
    }
    return visual;
}

void Animation::step() {
    // Counts on through a pause, so a resumed animation changes on the same ticks as before.
    ++_ticks;
    if (_isPaused || _isStopped) return;
    const FrameEntry* entry = currentEntry();
    // A frame time of 4 and a speed of 1.5 make a period of 6, which matches at ticks 6, 12 and
    // 18.
    if (isMultipleOf(_ticks, _frameTime * (entry ? entry->speed : 1)))
        setFrame(_frame + _direction);
}

void Animation::setFrame(int frame, bool silent) {
    if (!getVisual()) return;
    const int length = countFrames(_currentSequence);
    _frame = frame;
    if (!silent) report(Report::Phase::FrameChange, frame);

    // In a sequence of 8, asking for 9 sets the place to 1 and asking for 0 sets it to 8; the
    // report carries the 9 or the 0. An empty sequence ends on every call.
    if (frame < 1 || frame > length) {
        _frame = frame < 1 ? length : 1;
        report(Report::Phase::Ended, frame);
    } else if (const FrameEntry* entry = currentEntry(); entry && isVisible()) {
        if (!entry->sound.empty()) zarn->audio().play(entry->sound);
        getVisual().as<engine::Shape>()->setFill(engine::ImagePaint{_frames.file(*entry)});
    }
}

// Takes the single listener slot, so it replaces whatever setListener() stored, and the other way
// round.
void Animation::onEnded(Callback callback) {
    setListener([callback = std::move(callback)](const Report& report) {
        if (report.phase == Report::Phase::Ended) callback();
    });
}

void Animation::setSequence(std::string name, bool silent) {
    // Before the visual exists any name is accepted, as there are no frames to check it against.
    // Afterwards an unknown name is reported and the current sequence plays on.
    if (getVisual() && !_frames.sequences.contains(name)) {
        platform().diagnostics().reportMissing("sequence", getFullID() + " " + name);
        return;
    }
    _currentSequence = std::move(name);
    setFrame(1, silent);
}

const FrameSequence& Animation::getSequence(std::string_view name) const {
    const auto found = _frames.sequences.find(name);
    return found == _frames.sequences.end() ? noFrames : found->second;
}

int Animation::countFrames(std::string_view sequence) const {
    return static_cast<int>(getSequence(sequence).size());
}

// Turns the place, counted from 1, into an index from 0. Null when the sequence is empty or
// unknown.
const FrameEntry* Animation::currentEntry() const {
    if (_frame < 1 || _frame > countFrames(_currentSequence)) return nullptr;
    return &getSequence(_currentSequence)[_frame - 1];
}

void Animation::report(Report::Phase phase, int frame) {
    // A copy, as the listener may replace itself.
    if (const Listener listener = _listener; listener && !isRemoved()) {
        listener({phase, _currentSequence, *this, frame});
    }
}

} // namespace adventure
