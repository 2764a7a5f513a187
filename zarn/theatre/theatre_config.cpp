/*
 * Reads the theatre's configuration and turns a stage's name into a path, and that path into a
 * folder on disk. Entries under "stages" win in both directions, and other names follow the swap
 * of hyphens and slashes. The folder lookup checks the path's characters before it touches the
 * file system.
 */
#include "zarn/theatre/theatre_config.h"

#include "engine/files/files.h"
#include "zarn/config.h"
#include "zarn/stage/stage_config.h"

#include <algorithm>
#include <cctype>

namespace adventure {
namespace {

namespace json = engine::json;

// The parameters are merged last, so a key of theirs replaces the name or the shared mark set
// here. Parameters that are not an object add nothing.
std::shared_ptr<const ScriptEntry> globalScript(const std::string& name, const Json& parameters) {
    Json entry{{"name", name}, {"shared", true}};
    if (parameters.is_object()) entry.update(parameters);
    return ScriptEntry::read(entry);
}

/// Paths come from saved games too, so one must not be able to lead out of the stage folders.
bool isPlainPath(std::string_view path) {
    // Dots, hyphens and backslashes fail here: "area0/book" passes and "../book" does not. The
    // argument is unsigned because isalnum is undefined for most negative values.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '/'; };
    return !path.empty() && std::ranges::all_of(path, isPlain) && path.front() != '/' &&
           path.back() != '/' && path.find("//") == std::string_view::npos;
}

} // namespace

TheatreConfig TheatreConfig::read() {
    const Json file = readConfig("theatre");
    TheatreConfig config;
    for (const auto& [name, path] : json::members(json::at(file, "stages"))) {
        if (path.is_string()) config.stages[name] = path.get<std::string>();
    }
    for (const auto& [name, parameters] : json::members(json::at(file, "globalScripts"))) {
        config.globalScripts.push_back(globalScript(name, parameters));
    }
    json::read(file, "firstStage", config.firstStage);
    json::read(file, "firstStageBeforeFirstChapter", config.firstStageBeforeFirstChapter);
    json::read(file, "defaultStageTransition", config.defaultStageTransition);
    json::read(file, "cursorDisabledStages", config.cursorDisabledStages);
    return config;
}

std::optional<std::string> TheatreConfig::getStageDefinition(std::string_view name) const {
    const auto found = stages.find(name);
    if (found == stages.end()) return std::nullopt;
    return found->second;
}

// A path without hyphens comes back unchanged unless it is itself a key of the table. This lets
// changeStage convert a name and loadStage convert the result again.
std::string TheatreConfig::getStagePath(std::string_view name) const {
    if (auto defined = getStageDefinition(name)) return *defined;
    std::string path(name);
    std::ranges::replace(path, '-', '/');
    return path;
}

std::string TheatreConfig::getStageName(std::string_view path) const {
    // When two names share a path, the first in the map's order is the answer.
    for (const auto& [name, definedPath] : stages) {
        if (definedPath == path) return name;
    }
    return StageFolder::idOf(path);
}

std::optional<StageFolder> StageFolder::find(std::string_view path) {
    if (!isPlainPath(path)) return std::nullopt;
    for (const auto& [root, baseDir] : {std::pair{builtInStages, "zarn"}, {gameStages, "game"}}) {
        const std::string folder = std::string(root).append(path);
        if (Pondrel::files().exists(folder + "/stage.cfg")) return StageFolder{folder, baseDir};
    }
    return std::nullopt;
}

std::string StageFolder::idOf(std::string_view folder) {
    std::string id(folder);
    std::ranges::replace_if(
        id, [](char c) { return c == '/' || c == '\\'; }, '-');
    return id;
}

} // namespace adventure
