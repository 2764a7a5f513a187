/*
 * Maps names to definitions and, separately, to the handles of loaded sounds. Loading looks for a
 * live handle first, then opens the file in the device's preferred format, and falls back to the
 * file as registered. A failed load stores nothing, so a later call tries again.
 */
#include "zarn/libs/audio/sound_bank.h"

#include "engine/audio/audio.h"
#include "engine/base/lookup.h"
#include "engine/system/system.h"
#include "zarn/libs/pondrel.h"

#include <algorithm>

namespace Pondrel {
namespace {

/// The console prefers Opus to MP3, and every other device MP3 to Opus.
std::optional<engine::FilePath> inPreferredFormat(engine::FilePath file) {
    const bool isConsole = platform().system().device().platform == "nx64";
    const std::string_view shunned = isConsole ? ".mp3" : ".opus";
    // "a.mp3" becomes "a.opus" on the console; a name without the shunned extension gives nothing,
    // and the caller then opens the file as it stands.
    const std::size_t at = file.name.rfind(shunned);
    if (at == std::string::npos) return std::nullopt;
    file.name.replace(at, shunned.size(), isConsole ? ".opus" : ".mp3");
    return file;
}

} // namespace

void SoundBank::registerSound(const std::string& name, SoundDefinition definition, bool loadNow) {
    _sounds[name] = std::move(definition);
    // The old handle must go before the load below, which would otherwise find it and return the
    // sound of the earlier definition.
    release(name);
    if (loadNow) load(name);
}

SoundHandle SoundBank::load(std::string_view name) {
    if (SoundHandle handle = get(name)) return handle;
    const auto found = _sounds.find(name);
    if (found == _sounds.end()) return nullptr;

    auto& [file, type] = found->second;
    // A sound without a type counts as not streamed, so it is loaded whole like an effect.
    const bool isStreamed = type && type != SoundType::SFX;
    // `file` refers into the map, so the slashes change in the stored definition too.
    if (!isStreamed) std::ranges::replace(file.name, '\\', '/');
    const auto open = [isStreamed](const engine::FilePath& path) {
        return isStreamed ? platform().audio().loadStream(path)
                          : platform().audio().loadSound(path);
    };

    const auto preferred = inPreferredFormat(file);
    SoundHandle handle = preferred ? open(*preferred) : nullptr;
    if (!handle) handle = open(file);
    if (handle) _handles.emplace(name, handle);
    return handle;
}

SoundHandle SoundBank::get(std::string_view name) const {
    return engine::lookUp(_handles, name).value_or(nullptr);
}

std::optional<SoundDefinition> SoundBank::getDefinition(std::string_view name) const {
    return engine::lookUp(_sounds, name);
}

std::optional<SoundType> SoundBank::getSoundType(std::string_view name) const {
    const auto definition = getDefinition(name);
    return definition ? definition->type : std::nullopt;
}

std::optional<std::string> SoundBank::getHandleName(const SoundHandle& handle) const {
    // Handles are compared by identity, so this searches them all.
    for (const auto& [name, itsHandle] : _handles) {
        if (itsHandle == handle) return name;
    }
    return std::nullopt;
}

bool SoundBank::isFileRegistered(std::string_view filename) const {
    return std::ranges::any_of(
        _sounds, [filename](const auto& sound) { return sound.second.file.name == filename; });
}

} // namespace Pondrel
