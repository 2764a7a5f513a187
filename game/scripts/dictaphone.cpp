#include "game/scripts/dictaphone.h"

#include "game/scripts/lamps.h"
#include "zarn/inventory/inventory.h"

namespace game {
namespace {

constexpr Duration pauseAfterTape = 1s;

} // namespace

void Dictaphone::onBuild() {
    putAway();
    if (param("recording")) setIndex(param("recording").integer());
    blinkBatteryLight(stage());
    setVisible(keyAndLamp(), false);
    prop("dictaphone").setVerb("play");
    prop("dictaphone").setName("|tape on dictaphone|");
    onClick("dictaphone", [this] {
        if (!_isPlaying) playMessage(_chosen);
    });
}

void Dictaphone::playMessage(std::optional<int> recording, const PlayProps& shown) {
    putAway();
    _recording = recording.value_or(_recording);
    _isPlaying = true;
    lockPlayerOut(_lock);
    zarn->inventory().close(/*immediate=*/true);
    _bars.emplace().slideIn(whileHere([this, shown] { rollTape(shown); }));
}

void Dictaphone::rollTape(const PlayProps& shown) {
    play("generic-tapePlay");
    play(sound(), {.onComplete = {_tape, [this, shown] { stopMessage(shown); }}});
    _captions.start(stage(), sound());
    setVisible(shown, true);
}

void Dictaphone::stopMessage(const PlayProps& shown) {
    if (!haltTape()) return;
    play("generic-tapePlay");
    setVisible(shown, false);
    if (_recording == lastRecording) {
        _lock.cancelAll();
    } else {
        _bars->slideOut(pauseAfterTape, [this] { _lock.cancelAll(); });
    }
}

/// False when no tape was running.
bool Dictaphone::haltTape() {
    if (!std::exchange(_isPlaying, false)) return false;
    _tape.cancelAll();
    _captions.cancel(stage(), sound());
    stopSound(sound());
    return true;
}

void Dictaphone::putAway() {
    haltTape();
    _bars.reset();
    _lock.cancelAll();
}

void Dictaphone::toFront() {
    if (_bars) _bars->toFront();
}

bool Dictaphone::onGoToPreviousStage() {
    stopMessage();
    return false;
}

void Dictaphone::onDestroy() {
    if (!stage().isInPlay()) putAway();
}

void Dictaphone::setVisible(const PlayProps& ids, bool isVisible) {
    for (const std::string& id : ids) props(id).setVisible(isVisible);
}

std::string Dictaphone::sound() const {
    return "recordings-recording" + std::to_string(_recording);
}

} // namespace game
