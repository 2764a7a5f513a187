/*
 * Gives stage scripts short calls for timers, tweens, sounds, items and travel. Timers and tweens
 * go through _stage, which ties them to its own lifetime, while the static calls go straight to
 * the game's services. The members _stage and _entry start out null, so whatever uses them works
 * only once the script has been attached to a stage, not in its constructor.
 */
#include "zarn/stage/script_vocabulary.h"

#include "engine/time/timers.h"
#include "zarn/audio/audio.h"
#include "zarn/chapters/chapters.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/language/language.h"
#include "zarn/libs/random/random.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/stage/stage_config.h"
#include "zarn/theatre/theatre.h"

namespace adventure {

const std::string& ScriptVocabulary::getScriptName() const {
    return _entry->name;
}

Property ScriptVocabulary::param(std::string_view key) const {
    return Property(engine::json::at(_entry->params, key));
}

// Clears the flag only when it was set, so of several calls in a row just the first answers true.
bool ScriptVocabulary::take(const Flag<bool>& flag) {
    if (!isSet(flag)) return false;
    set(flag, false);
    return true;
}

void ScriptVocabulary::after(Duration delay, Callback callback) const {
    _stage->performWithDelay(delay, std::move(callback));
}

void ScriptVocabulary::after(Duration delay, std::string name, Callback callback) const {
    _stage->performWithDelay(delay, std::move(callback), 1, std::move(name));
}

void ScriptVocabulary::every(Duration period, Callback callback) const {
    _stage->performWithDelay(period, std::move(callback), engine::forever);
}

// Both conditions are needed. The stage's owner ends only in Stage::destroy, but a stage marked
// for removal is out of play before that, and isInPlay covers the gap. An empty callback is
// accepted and does nothing.
Callback ScriptVocabulary::whileHere(Callback callback) const {
    return _stage->owner().guard([stage = _stage, callback = std::move(callback)] {
        if (stage->isInPlay() && callback) callback();
    });
}

void ScriptVocabulary::tween(const Target& target, Tween tween, std::string name) const {
    _stage->newTransition(target, std::move(tween), Stage::TransitionKind::To, std::move(name));
}

void ScriptVocabulary::tweenFrom(const Target& target, Tween tween, std::string name) const {
    _stage->newTransition(target, std::move(tween), Stage::TransitionKind::From, std::move(name));
}

// Asks about the object and not about a name, so a tween that was started without a name can be
// found too.
bool ScriptVocabulary::isTweening(const Target& target) const {
    return platform().transitions().isRunning(Handle<engine::DisplayObject>(target));
}

void ScriptVocabulary::play(std::string_view sound, PlayOptions options) {
    zarn->audio().play(sound, std::move(options));
}

void ScriptVocabulary::play(std::string_view sound, Callback then) const {
    play(sound, {.onComplete = {_stage->owner(), whileHere(std::move(then))}});
}

void ScriptVocabulary::stopSound(std::string_view sound, std::optional<Duration> fade) {
    zarn->audio().stop(sound, fade);
}

void ScriptVocabulary::say(std::string_view text) {
    zarn->messages().show(text);
}

std::string ScriptVocabulary::translate(std::string_view text,
                                        const std::vector<std::string>& arguments) {
    return zarn->language().translate(text, {}, arguments);
}

void ScriptVocabulary::pickUp(std::string_view item) {
    zarn->inventory().pickupItem(item);
}

void ScriptVocabulary::drop(std::string_view item) {
    zarn->inventory().dropItem(item);
}

bool ScriptVocabulary::hasPickedUp(std::string_view item) {
    return zarn->inventory().hasItemBeenPickedUp(item);
}

void ScriptVocabulary::enterArea(std::string_view area) {
    zarn->locations().setArea(area);
}

void ScriptVocabulary::enterArea(std::string_view area, BackTo back) {
    enterArea(area);
    zarn->theatre().setPreviousStageName(std::string(back.stageName));
}

// Compares stage IDs, so the name is first resolved to a folder and the ID taken from that. A name
// that leads to no folder is reported and answers false.
bool ScriptVocabulary::cameFrom(std::string_view stageName) {
    const Theatre& theatre = zarn->theatre();
    const auto found = StageFolder::find(theatre.getStagePath(stageName));
    if (!found) platform().diagnostics().reportMissing("stage", stageName);
    return found && theatre.getLastVisitedStageID() == StageFolder::idOf(found->folder);
}

void ScriptVocabulary::changeStage(std::string_view stageName) {
    zarn->theatre().changeStage(stageName);
}

void ScriptVocabulary::leaveChapter(int chapter, std::string_view stageName) {
    if (zarn->chapters().getCurrent() == chapter) {
        zarn->chapters().next(stageName);
    } else {
        changeStage(stageName);
    }
}

void ScriptVocabulary::lockPlayerOut(const Owner& owner) {
    zarn->input().lockFor(owner);
}

bool ScriptVocabulary::isSettingOn(std::string_view key) {
    return Pondrel::settings().isOn(key);
}

int ScriptVocabulary::randomInRange(int min, int max) {
    return Pondrel::random().inRange(min, max);
}

Duration ScriptVocabulary::randomInRange(Duration min, Duration max) {
    // Draws an offset and adds it to the lower end: for counts of 200 and 500 the offset is 0 to
    // 300 and the result 200 to 500. The distance between the two must fit an int.
    return min + Duration(randomInRange(0, static_cast<int>((max - min).count())));
}

bool ScriptVocabulary::coinFlip() {
    return Pondrel::random().coinFlip();
}

} // namespace adventure
