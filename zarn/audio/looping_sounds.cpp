/*
 * Works out for each configured entry whether it is on in the given stage and how loud, then
 * starts, levels or stops its sounds to match. It keeps no record of what it started: the sound
 * service is asked anew on each update, so changes of stage or flag take effect at the next one.
 * Entries may share a sound, which is stopped only when none of them wants it.
 */
#include "zarn/audio/looping_sounds.h"

#include "engine/base/json.h"
#include "engine/base/lookup.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/libs/audio/audio.h"

#include <algorithm>

namespace adventure {
namespace {

namespace json = engine::json;
using Pondrel::audio;

void keepLooping(const std::string& sound, double factor) {
    if (!audio().isPlaying(sound)) {
        // Starts silent, and the lines below set the real level in the same call.
        audio().play(sound, {.volume = 0, .loops = Pondrel::loopForever});
    }
    const auto channel = audio().getChannel(sound);
    // While muted the level is left alone; the first update after unmuting sets it.
    if (!channel || audio().isMuted()) return;
    // The channel's level is set directly, so the type's volume has to be multiplied in: 0.5 with
    // a factor of 0.4 gives 0.2.
    const double typeVolume = audio().getVolume(Pondrel::SoundType::Background).value_or(1);
    audio().setVolume(typeVolume * factor, *channel);
}

} // namespace

bool LoopingSounds::DisableFlag::holds() const {
    const Json& flag = zarn->flags().getJson({.stage = stage, .name = name});
    // A flag that was never set counts as false, so an entry disabled by the value false is off
    // until the flag changes.
    return flag == *value || (flag.is_null() && *value == false);
}

LoopingSounds::Entry::Entry(const Json& config) {
    json::read(config, "sounds", sounds);
    json::read(config, "isGlobal", isGlobal);
    json::read(config, "volume", globalVolume);
    for (const Json& stage : json::elements(json::at(config, "stages"))) {
        if (const auto name = json::get<std::string>(stage, "name")) {
            stageVolumes[*name] = json::get<double>(stage, "volume").value_or(1);
        }
    }
    const Json& flag = json::at(config, "disableFlag");
    if (const auto name = json::get<std::string>(flag, "name")) {
        const Json& value = json::at(flag, "value");
        // Without a value in the config, the flag disables the entry when it is true.
        disableFlag = {.name = *name,
                       .stage = json::get<std::string>(flag, "stage").value_or(""),
                       .value = std::make_shared<Json>(value.is_null() ? Json(true) : value)};
    }
}

std::optional<double> LoopingSounds::Entry::volumeIn(const StageName& stage) const {
    if (!stage) return std::nullopt;
    const auto stageVolume = engine::lookUp(stageVolumes, *stage);
    if (!isGlobal && !stageVolume) return std::nullopt;
    if (disableFlag && disableFlag->holds()) return std::nullopt;
    // In a global entry its own volume beats the stage's: 0.3 against 0.8 gives 0.3. Without one,
    // the listed stage gets 0.8 and the others 1.
    return isGlobal && globalVolume ? *globalVolume : stageVolume.value_or(1);
}

LoopingSounds::LoopingSounds(const Json& config) {
    for (const auto& [key, entry] : json::members(config)) _entries.emplace(key, entry);
}

void LoopingSounds::update(const StageName& stage) const {
    for (const auto& [key, entry] : _entries) {
        const auto factor = entry.volumeIn(stage);
        // Without the isWanted() check, an entry that is off would stop a sound that another entry
        // keeps going, and it would restart over and over.
        for (const std::string& sound : entry.sounds) {
            if (factor) {
                keepLooping(sound, *factor);
            } else if (audio().isPlaying(sound) && !isWanted(sound, stage)) {
                audio().stop(sound);
            }
        }
    }
}

std::optional<double> LoopingSounds::volumeIn(std::string_view key, const StageName& stage) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : found->second.volumeIn(stage);
}

bool LoopingSounds::isWanted(std::string_view sound, const StageName& stage) const {
    return std::ranges::any_of(_entries, [&](const auto& keyAndEntry) {
        const Entry& entry = keyAndEntry.second;
        // A factor of 0 still counts as wanted, since only the presence of a value is tested.
        return std::ranges::count(entry.sounds, sound) > 0 && entry.volumeIn(stage);
    });
}

} // namespace adventure
