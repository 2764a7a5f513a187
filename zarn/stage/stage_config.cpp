/*
 * Turns a stage folder's JSON into one StageConfig. The stage file is decoded first, then its prop
 * entries are resolved one by one, which may read further files, and its script entries become
 * shared read-only records. Only a stage file that is missing or is not an object makes the whole
 * read fail; a prop that cannot be resolved is reported and left out.
 */
#include "zarn/stage/stage_config.h"

#include "engine/base/json_codec.h"
#include "engine/files/files.h"
#include "zarn/props/visual_record.h"

namespace adventure {
namespace {

namespace json = engine::json;

/// An entry with `config` names a ".prop" file, and its other keys replace the file's.
std::optional<Json> resolveProp(const Json& entry, const std::string& folder) {
    const auto name = json::get<std::string>(entry, "config");
    if (!name) return entry;
    // The stage's own folder goes first, so a local file hides a common prop of the same name.
    auto definition = Pondrel::files().readJson(folder + "/" + *name + ".prop");
    if (!definition) definition = Pondrel::files().readJson("zarn/assets/props/" + *name + ".prop");
    if (!definition || !definition->is_object()) {
        platform().diagnostics().reportMissing("prop file", folder + "/" + *name + ".prop");
        return std::nullopt;
    }
    // Keys are replaced whole, not merged: a nested object in the entry takes the place of the
    // file's entire object under that key.
    for (const auto& [key, value] : json::members(entry)) {
        if (key != "config") (*definition)[key] = value;
    }
    return definition;
}

std::optional<StageConfig::Physics> readPhysics(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    StageConfig::Physics physics;
    json::read(record, "drawMode", physics.drawMode);
    physics.gravity = json::decode<Point>(json::at(record, "gravity"));
    return physics;
}

} // namespace

std::shared_ptr<const ScriptEntry> ScriptEntry::read(const Json& record) {
    auto entry = std::make_shared<ScriptEntry>();
    json::read(record, "name", entry->name);
    json::read(record, "shared", entry->shared);
    entry->params = record;
    return entry;
}

std::optional<StageConfig> StageConfig::read(const std::string& folder) {
    const auto file = Pondrel::files().readJson(folder + "/stage.cfg");
    if (!file || !file->is_object()) return std::nullopt;

    StageConfig config;
    // A value of another kind is ignored, so `data` is an object in every config.
    if (const Json& data = json::at(*file, "data"); data.is_object()) config.data = data;
    const Json& properties = json::at(*file, "properties");
    config.visual = WindowParams::read(json::at(properties, "visual"));
    json::read(properties, "width", config.width);
    json::read(properties, "height", config.height);
    config.physics = readPhysics(json::at(*file, "physics"));
    config.shader = readShader(json::at(*file, "shader"));

    for (const Json& entry : json::elements(json::at(*file, "props"))) {
        if (auto prop = resolveProp(entry, folder)) config.props.push_back(std::move(*prop));
    }
    if (const Json& scripts = json::at(*file, "scripts"); scripts.is_array()) {
        // Done before the loop so that an empty array gives an empty list, which differs from
        // having no list.
        config.scripts.emplace();
        for (const Json& entry : scripts) config.scripts->push_back(ScriptEntry::read(entry));
    }
    return config;
}

} // namespace adventure
