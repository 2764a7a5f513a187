/*
 * Plays a sequence of frames from one sheet on a rectangle filled with the whole picture.
 * `advance` adds up tick time and calls `step` for each frame length that has passed. `step` moves
 * the place in the pass, fits the size and then tells the listeners of `stepped`. At painting time
 * `cropPicture` cuts the draw command down to the frame that `frame` works out from that place.
 */
#include "engine/display/sprite.h"

#include "engine/base/diagnostics.h"
#include "engine/display/scene.h"

#include <algorithm>

namespace engine {
namespace {

Size untrimmedSize(const ImageSheet::Frame& frame) {
    return frame.sourceSize.value_or(frame.area.size());
}

} // namespace

// The base class is initialised first, so `sheet.path` is read before the sheet is moved into its
// member.
Sprite::Sprite(Scene& scene, ImageSheet sheet, std::shared_ptr<const Picture> picture,
               SpriteSequence sequence)
    : Shape(scene, {}, sheet.path, std::move(picture)), stepped(&scene.diagnostics),
      _sheet(std::move(sheet)), _sequence(std::move(sequence)) {
    scene.animate(*this);
    fitToFrame();
}

void Sprite::play() {
    if (isRemoved()) return;
    if (_hasEnded) setFrame(1);
    _isPlaying = true;
}

void Sprite::pause() {
    _isPlaying = false;
}

bool Sprite::isPlaying() const {
    return _isPlaying;
}

int Sprite::frame() const {
    const int count = static_cast<int>(_sequence.frames.size());
    // On the way back of a bounce the place is mirrored. Four frames give the steps 0 to 5 and the
    // frames 1, 2, 3, 4, 3, 2: step 4 is 1 + 2 * 3 - 4 = 3.
    return 1 + (_step < count || count == 0 ? _step : 2 * (count - 1) - _step);
}

void Sprite::setFrame(int frame) {
    // `std::clamp` needs an upper limit that is not below the lower one, which an empty sequence
    // could not give.
    if (_sequence.frames.empty()) return;
    _step = std::clamp(frame, 1, static_cast<int>(_sequence.frames.size())) - 1;
    _timeOnFrame = {};
    // Choosing a frame after the end starts the count of passes afresh, so `play` gets the full
    // `loopCount` again.
    if (std::exchange(_hasEnded, false)) _passesDone = 0;
    fitToFrame();
}

void Sprite::setSize(Size size) {
    _hasOwnSize = true;
    Shape::setSize(size);
}

void Sprite::cropPicture(DrawCommand& command) const {
    const ImageSheet::Frame& shown = sheetFrame();
    const Size whole = untrimmedSize(shown);
    const Bounds kept = Transform::translation(shown.sourceOffset)(
        Bounds{0, 0, shown.area.width(), shown.area.height()});
    const Size sheet = _sheet.contentSize.value_or(Size{1, 1});

    // A 100 by 80 frame trimmed to 60 by 40 at offset (20, 10) covers 0.2 to 0.8 of the shape's
    // width and 0.125 to 0.625 of its height. The clear margins stay empty.
    command.area = (Transform::onto(command.area) *
                    Transform::scaling(1 / whole.width, 1 / whole.height))(kept);
    command.sourceMap =
        Transform::scaling(1 / sheet.width, 1 / sheet.height) * Transform::onto(shown.area);
    command.isSheetFrame = true;
}

void Sprite::advance() {
    // Keeps a frame that lasts a whole number of ticks from lasting one more through rounding.
    constexpr Duration slack = 1us;

    if (!_isPlaying) return;
    // A pass of 1 s over 8 frames gives 125 ms each. The lower limit of 1 ms keeps a time of zero
    // from making the loop below endless.
    const Duration frameLength =
        _sequence.time ? std::max<Duration>(*_sequence.time / _sequence.frames.size(), 1ms)
                       : tickLength;
    _timeOnFrame += tickLength;
    // Short frames can take several steps in one tick. `_isPlaying` is tested each time, since a
    // step may end the sequence or a listener may pause it.
    while (_isPlaying && _timeOnFrame + slack >= frameLength) {
        _timeOnFrame -= frameLength;
        step();
    }
}

void Sprite::onRemoved() {
    Shape::onRemoved();
    _isPlaying = false;
    stepped.clear();
}

const ImageSheet::Frame& Sprite::sheetFrame() const {
    return _sheet.frames[_sequence.frames[frame() - 1] - 1];
}

int Sprite::stepsInPass() const {
    const int count = static_cast<int>(_sequence.frames.size());
    // A bounce leaves out the return to the first frame, which opens the next pass: 4 frames take
    // 6 steps. A single frame still takes one.
    return _sequence.bounces ? std::max(2 * (count - 1), 1) : count;
}

void Sprite::step() {
    Phase phase = Phase::Next;
    if (_step + 1 < stepsInPass()) {
        // The count is at least 1 once raised, so a `loopCount` of 0 does not match it and the
        // sequence goes on.
        ++_step;
    } else if (++_passesDone != _sequence.loopCount) {
        _step = 0;
        phase = Phase::Loop;
    } else {
        // A bounce comes to rest on its first frame, a plain sequence on its last.
        if (_sequence.bounces) _step = 0;
        _isPlaying = false;
        _hasEnded = true;
        phase = Phase::Ended;
    }
    fitToFrame();
    stepped.emit(phase);
}

void Sprite::fitToFrame() {
    // Calls the base version, as `Sprite::setSize` would mark the size as the user's own and stop
    // the fitting.
    if (!_hasOwnSize) Shape::setSize(untrimmedSize(sheetFrame()));
}

} // namespace engine
