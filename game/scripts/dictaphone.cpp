/*
 * Turns a click on the machine into an answer, which is either a spoken caption or a tape. A tape
 * runs in a fixed order: the player is locked out, the bars slide in, the sound and its captions
 * start, and at the end the bars slide out and the lock ends. `_isPlaying` is true from before the
 * bars move until the tape is stopped or let go, and every way of ending a tape tests and clears
 * it. `_tape` owns the sound's completion, while `_lock` owns the player's lock and the touch
 * listener.
 */
#include "game/scripts/dictaphone.h"

#include "engine/input/input.h"
#include "game/scripts/lamps.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/theatre/theatre.h"

namespace game {
namespace {

// The bars wait this long before they slide out, and the player stays locked out until they have
// gone.
constexpr Duration pauseAfterTape = 1s;

using Part = DictaphoneFace::Part;

struct Answer {
    Part part;
    const char* verb;
    const char* name;
    /// Said on a click; none plays the tape.
    const char* caption;
};

// `answerFor` takes the first row that matches. `Part::None` has no row, so a release beyond the
// case gets no answer.
constexpr Answer answers[] = {
    {Part::Case, "play", "|tape on dictaphone|", nullptr},
    {Part::PlayKey, "play", "|tape on dictaphone|", nullptr},
    {Part::RecordKey, "press", "|record key|", "|Record? I'd only tape over what's on it.|"},
    {Part::RewindKey, "press", "|rewind key|", "|It's wound back to the start already.|"},
    {Part::FastForwardKey, "press", "|fast-forward key|",
     "|I'd rather hear it all. The play key will do.|"},
    {Part::StopKey, "press", "|stop key|", "|It isn't playing. The play key would start it.|"},
    {Part::BatteryLamp, "lookAt", "|battery lamp|",
     "|The battery's low, but there's plenty left for one tape.|"},
    {Part::PlayLamp, "lookAt", "|play lamp|", "|It lights while the tape plays.|"},
};

const Answer* answerFor(Part part) {
    for (const Answer& answer : answers) {
        if (answer.part == part) return &answer;
    }
    return nullptr;
}

// Nothing if the stage lacks the prop or it has no visual. `onBuild` then makes no face, and
// `partAt` takes every point for the case.
std::optional<Point> centreOf(const PropList& props) {
    if (props.empty() || !props.first().getVisual()) return std::nullopt;
    return props.first().getVisual()->contentBounds().centre();
}

} // namespace

void Dictaphone::onBuild() {
    // First, so that a tape, bars or a lock kept from an earlier build are gone before this one
    // sets up.
    putAway();
    if (param("recording")) setIndex(param("recording").integer());
    blinkBatteryLight(stage());
    setVisible(keyAndLamp(), false);
    prop("dictaphone").setVerb("play");
    prop("dictaphone").setName("|tape on dictaphone|");
    // For the focus: the release is told from where it falls.
    onPress("dictaphone", [] {});

    const auto battery = centreOf(props("batteryLight"));
    const auto lamp = centreOf(props("playLight"));
    // The script outlives a build, so the last stage's face must not be used to place clicks on
    // this one.
    _face.reset();
    if (battery && lamp) _face.emplace(*battery, *lamp);
}

Dictaphone::Part Dictaphone::partAt(Point point) const {
    return _face ? _face->partAt(point) : Part::Case;
}

// The action phrase names what is under the pointer, and nothing off the machine.
void Dictaphone::onPropHighlight(Prop& prop, Point point) {
    if (!prop.is("dictaphone")) return;
    const Answer* answer = answerFor(partAt(point));
    prop.setVerb(answer ? answer->verb : "play");
    prop.setName(answer ? answer->name : "");
}

void Dictaphone::onPropRelease(Prop& prop, Point point) {
    if (prop.is("dictaphone")) answer(partAt(point));
}

void Dictaphone::answer(Part part) {
    const Answer* answer = answerFor(part);
    // A release while a tape runs must not start it again from the beginning.
    if (!answer || _isPlaying) return;
    if (answer->caption) return say(answer->caption);
    // This creates `_bars` and clears `_isStoppable`, so the label and the flag have to come after
    // it.
    playMessage(_chosen);
    // Only a tape that the player started can be stopped. A finger makes no button press.
    _isStoppable = true;
    _bars->label(translate(howToStop()));
    // Owned by `_lock`, so `endLock` drops the listener along with the lock.
    platform().input().touch.listen(_lock, [this](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchEvent::Phase::Began) stopMessage();
    });
}

// These come while the player is locked out. The lock ends with the stage that is left.
void Dictaphone::onButton(const Pondrel::ButtonEvent& event) {
    if (!_isStoppable || event.state != ButtonState::JustPressed) return;
    if (event.button == "goToPreviousStage") {
        stopMessage();
        zarn->theatre().goToPreviousStage();
    } else if (event.button == "interact") {
        stopMessage();
    }
}

void Dictaphone::playMessage(std::optional<int> recording, const PlayProps& shown) {
    // Before `_recording` changes: halting goes by `sound()`, which must still name the old tape.
    putAway();
    // With no number the last one is kept: after `playMessage(3)`, a plain `playMessage()` plays 3
    // again.
    _recording = recording.value_or(_recording);
    _isPlaying = true;
    _isStoppable = false;
    lockPlayerOut(_lock);
    zarn->inventory().close(/*immediate=*/true);
    _bars.emplace().slideIn(whileHere([this, shown] { rollTape(shown); }));
}

void Dictaphone::rollTape(const PlayProps& shown) {
    play("generic-tapePlay");
    // Held by `_tape`, so a tape that is halted or let go does not come back to `stopMessage`.
    play(sound(), {.onComplete = {_tape, [this, shown] { stopMessage(shown); }}});
    _captions.start(stage(), sound());
    setVisible(shown, true);
}

void Dictaphone::stopMessage(const PlayProps& shown) {
    // Without a running tape there is nothing to undo, so a second stop makes no click and moves
    // no bars.
    if (!haltTape()) return;
    play("generic-tapePlay");
    setVisible(shown, false);
    // The last recording leaves its bars in place and frees the player at once. For the others the
    // lock lasts until the bars are out.
    if (_recording == lastRecording) {
        endLock();
    } else {
        _bars->slideOut(pauseAfterTape, [this] { endLock(); });
    }
}

// Clearing `_isPlaying` here also keeps a later `haltTape` from stopping the sound, as `putAway`
// would otherwise do.
void Dictaphone::letPlayOut() {
    if (!std::exchange(_isPlaying, false)) return;
    _tape.cancelAll();
    _captions.cancel(stage(), sound());
}

/// False when no tape was running.
bool Dictaphone::haltTape() {
    if (!std::exchange(_isPlaying, false)) return false;
    // The completion goes before the sound is stopped, so the stop cannot be taken for the end of
    // the tape.
    _tape.cancelAll();
    _captions.cancel(stage(), sound());
    stopSound(sound());
    return true;
}

// The abrupt end: no click and no slide, unlike `stopMessage`. It may be called with nothing
// playing.
void Dictaphone::putAway() {
    haltTape();
    _bars.reset();
    endLock();
}

void Dictaphone::endLock() {
    _lock.cancelAll();
    _isStoppable = false;
}

std::string_view Dictaphone::howToStop() {
    if (Pondrel::device().isMobile()) return "|Tap to stop the tape.|";
    if (Pondrel::device().isConsole()) return "|Press A to stop the tape.|";
    return "|Click to stop the tape, or Back to leave.|";
}

void Dictaphone::toFront() {
    if (_bars) _bars->toFront();
}

bool Dictaphone::onGoToPreviousStage() {
    stopMessage();
    return false;
}

void Dictaphone::onDestroy() {
    // While the stage still counts as in play, the tape, the bars and the lock are left as they
    // are.
    if (!stage().isInPlay()) putAway();
}

void Dictaphone::setVisible(const PlayProps& ids, bool isVisible) {
    for (const std::string& id : ids) props(id).setVisible(isVisible);
}

// Recording 12 gives "recordings-recording12". The same name plays the sound, stops it and finds
// its captions.
std::string Dictaphone::sound() const {
    return "recordings-recording" + std::to_string(_recording);
}

} // namespace game
