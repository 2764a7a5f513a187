/*
 * Fills the sound service's table of names in three passes: the files found, the extra names in
 * the config, and then the playlists, which refer to sounds by name. A sound's type comes from the
 * folder that it lies in directly below the audio folder.
 */
#include "zarn/audio/sound_registration.h"

#include "engine/base/json.h"
#include "zarn/libs/audio/audio.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/utilities/files.h"

#include <algorithm>

namespace adventure {
namespace {

namespace json = engine::json;
using Pondrel::SoundType;

constexpr const char* audioFolder = "game/audio";
/// Written by the build; see cmake/SoundListing.cmake.
constexpr const char* listingFile = "fileListing.pondrelAudio";

// The closing slash keeps the prefix test in registerSounds() from matching a folder whose name
// merely begins with the type's name.
std::string folderOf(SoundType type) {
    return std::string(audioFolder) + '/' + std::string(nameOf(type)) + '/';
}

/// The simulator looks at the folder itself, so a new sound can be tried without a build.
std::vector<std::string> soundPaths() {
    std::vector<std::string> paths;
    if (Pondrel::device().isSimulator()) {
        for (const auto& record : Pondrel::Utilities::convertPathsToNames(audioFolder)) {
            paths.push_back(record.path);
        }
        return paths;
    }
    const Json listing = Pondrel::Utilities::decodeJsonFile(listingFile);
    for (const Json& record : json::elements(listing)) {
        // Paths have to start with the audio folder, like those above, or registerSounds() will
        // match them to no type.
        if (const auto path = json::get<std::string>(record, "path")) paths.push_back(*path);
    }
    return paths;
}

std::string soundID(std::string pathBelowType) {
    std::ranges::replace(pathBelowType, '/', '-');
    // Cuts at the first dot, so "door.old.ogg" becomes "door", and files that differ only after
    // that dot share an ID. A name without a dot is kept whole.
    return pathBelowType.substr(0, pathBelowType.find('.'));
}

void registerPlaylist(const std::string& name, const Json& entry) {
    // A missing key counts as off.
    const auto isOn = [&](const char* key) { return json::get<bool>(entry, key) == true; };
    std::vector<std::string> sounds;
    json::read(entry, "sounds", sounds);

    // Held by reference, so that the modes below change the registered playlist and not a copy.
    Pondrel::Playlist& playlist = Pondrel::audio().registerPlaylist(name, std::move(sounds));
    if (isOn("simultaneous")) playlist.enableSimultaneousMode();
    if (isOn("shuffle")) playlist.shuffle();
    if (isOn("random")) playlist.enableRandomMode();
    if (isOn("randomStart")) playlist.setTrackIndex(playlist.random());
}

} // namespace

void registerSounds(const Json& config) {
    Pondrel::Audio& audio = Pondrel::audio();
    for (const std::string& path : soundPaths()) {
        for (const SoundType type : Pondrel::soundTypes) {
            const std::string folder = folderOf(type);
            // A file outside the type folders is skipped without a report.
            if (!path.starts_with(folder)) continue;
            audio.registerSound(soundID(path.substr(folder.size())), {path, type});
        }
    }
    for (const SoundType type : Pondrel::soundTypes) {
        for (const auto& [name, value] : json::members(json::at(config, nameOf(type)))) {
            if (const auto file = json::as<std::string>(value)) {
                // The name is used as written, and the file is relative to the type's folder,
                // extension included. Under the effects, "click" with "ui/click.ogg" points to
                // "game/audio/sfx/ui/click.ogg".
                audio.registerSound(name, {folderOf(type) + *file, type});
            }
        }
    }
    for (const auto& [name, entry] : json::members(json::at(config, "playlists"))) {
        registerPlaylist(name, entry);
    }
}

} // namespace adventure
