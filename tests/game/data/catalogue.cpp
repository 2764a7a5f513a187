/*
 * Tells whether a name of a given kind leads to something that exists. The constructor collects
 * the names of sounds and items once, while files, stages, scripts and shaders are looked up at
 * each question. Scripts are asked of the running game, so one must be up before has() is called.
 */
#include "tests/game/data/catalogue.h"

#include "engine/files/files.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/props/filter_effects.h"
#include "zarn/props/visuals/picture_path.h"
#include "zarn/stage/script_registry.h"

#include <algorithm>
#include <array>

namespace test {

using namespace adventure;
namespace json = engine::json;

namespace {

bool exists(const std::string& path) {
    return Pondrel::files().exists(path);
}

// One scale is enough: a picture that exists only as its @2x version counts.
bool existsAtAnyScale(const std::string& path) {
    return std::ranges::any_of(std::array{"", "@2x", "@3x", "@4x"}, [&](const char* suffix) {
        return exists(withSuffix(path, suffix));
    });
}

} // namespace

std::string_view nameOf(Kind kind) {
    // Indexed by the value of Kind, so the order must match the enum. A kind without a name here
    // makes at() throw.
    constexpr std::array names{"stage", "script", "picture", "film",   "file",
                               "sound", "item",   "shader",  "emitter"};
    return names.at(static_cast<std::size_t>(kind));
}

Catalogue::Catalogue() : _theatre(TheatreConfig::read()) {
    // A sound may be named by its file or by its entry in the audio configuration, so both go into
    // one set.
    for (const auto& file : Pondrel::Utilities::convertPathsToNames("game/audio")) {
        _sounds.insert(file.name);
    }
    const Json audio = readConfig("audio");
    for (const char* type : {"sfx", "music", "voice", "background"}) {
        for (const auto& sound : json::members(json::at(audio, type))) _sounds.insert(sound.first);
    }
    const Json inventory = readConfig("inventory");
    for (const auto& item : json::members(json::at(inventory, "items"))) _items.insert(item.first);
}

bool Catalogue::has(Kind kind, const std::string& name) const {
    switch (kind) {
    case Kind::Stage: return hasStage(name);
    case Kind::Script: return zarn->scripts().contains(name);
    case Kind::Picture: return existsAtAnyScale(name);
    // Whatever ending the data gives, the .ogv is looked for: "intro.mp4" is found as "intro.ogv".
    case Kind::Film: return existsAtAnyScale(name.substr(0, name.rfind('.')) + ".ogv");
    case Kind::File: return exists(name);
    case Kind::Sound: return _sounds.contains(name);
    case Kind::Item: return _items.contains(name);
    case Kind::Shader: return loadFilterEffect(name);
    case Kind::Emitter:
        return exists("game/emitters/" + name + ".json") ||
               exists("zarn/assets/emitters/" + name + ".json");
    }
    return false;
}

bool Catalogue::hasStage(std::string name) const {
    // Stages may be named by full id, so "game-stages-area1-corridor" is looked up as
    // "area1-corridor".
    for (const std::string_view idPrefix : {"game-stages-", "zarn-assets-stages-"}) {
        if (name.starts_with(idPrefix)) name.erase(0, idPrefix.size());
    }
    return StageFolder::find(_theatre.getStagePath(name)).has_value();
}

} // namespace test
