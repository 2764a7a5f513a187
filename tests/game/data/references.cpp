/*
 * Gathers the names that the game's files use for other things, each with its kind and the file it
 * stands in. Every file gets a FileReader of its own: scripts are searched with patterns,
 * configuration files are walked by a table of rules, and stages and emitters have readers that
 * build the paths of what they name. Names that a script puts together as it runs are not found.
 * The same name may be listed more than once. A game must be running, since built-in scripts are
 * asked of its registry.
 */
#include "tests/game/data/references.h"

#include "engine/files/files.h"
#include "zarn/core/core.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/text.h"
#include "zarn/props/animation_frames.h"
#include "zarn/props/prop_definition.h"
#include "zarn/props/visuals/picture_path.h"
#include "zarn/stage/script_registry.h"
#include "zarn/stage/stage_config.h"

#include <regex>

namespace test {

using namespace adventure;
namespace json = engine::json;
namespace Utilities = Pondrel::Utilities;

namespace {

/// Where a configuration file names things. A place is keys joined by "/", and lists on the way are
/// walked. "*" is any member, "**" any depth, "a|b" either key, and "#" the keys themselves.
struct Rule {
    const char* config;
    const char* place;
    Kind kind;
    // Put before each name found to make the full path: "door.ogg" under "sfx" becomes
    // "game/audio/sfx/door.ogg".
    const char* prefix = "";
};

constexpr Rule rules[] = {
    {"audio", "sfx/*", Kind::File, "game/audio/sfx/"},
    {"audio", "music/*", Kind::File, "game/audio/music/"},
    {"audio", "voice/*", Kind::File, "game/audio/voice/"},
    {"audio", "background/*", Kind::File, "game/audio/background/"},
    {"audio", "**/sounds|tracks", Kind::Sound},
    {"audio", "**/notInStages|onlyInStages|stage", Kind::Stage},
    {"audio", "loopingSounds/*/stages/name", Kind::Stage},
    {"camera", "items", Kind::Item},
    {"flyers", "flyers/*/path", Kind::Picture},
    {"frontend", "**/stage", Kind::Stage},
    {"hints", "**/stage", Kind::Stage},
    {"hints", "**/item|items", Kind::Item},
    {"hints", "hints/solution/image", Kind::Picture, "game/images/hints/"},
    {"hud", "hiddenInStages", Kind::Stage},
    {"inventory", "imagesheets/*/path", Kind::Picture},
    {"inventory", "**/sound", Kind::Sound},
    {"inventory", "sounds/invalidUse", Kind::Sound},
    {"inventory", "**/initialItems|pickup|drop|keep", Kind::Item},
    {"inventory", "combinations/items", Kind::Item},
    {"locations", "**/stage|subStages|stageUnlock", Kind::Stage},
    {"locations", "**/thumbnail", Kind::Picture, "game/images/locations/"},
    {"locations", "**/unlockSound", Kind::Sound},
    {"locations", "**/itemExamineUnlock|inventoryItemUnlock|inventoryItemsUnlock", Kind::Item},
    {"notifications", "**/cameraTutorialStages", Kind::Stage},
    {"speech", "#", Kind::Sound},
    {"subtitles", "lines/#", Kind::Sound},
    {"theatre", "firstStage|firstStageBeforeFirstChapter|cursorDisabledStages", Kind::Stage},
    {"theatre", "stages/#", Kind::Stage},
    {"theatre", "globalScripts/#", Kind::Script, "game.scripts."},
};

/// The calls by which a script names things, as far as it writes the names out whole.
constexpr std::pair<const char*, Kind> calls[] = {
    {R"((?:play|stopSound)\(|sound = )", Kind::Sound},
    {R"((?:changeStage|openWindow|cameFrom|setPreviousStageName)\(|BackTo\{|leaveFor = |leaveChapter\(\d, )",
     Kind::Stage},
    {R"((?:pickUp|drop|hasPickedUp)\(|item [!=]= )", Kind::Item},
};

void collect(const Json& value, std::span<const std::string> place,
             std::vector<std::string>& names) {
    // A list uses up no step of the place, so "scripts/name" reaches the name of each script in a
    // list.
    for (const Json& element : json::elements(value)) collect(element, place, names);
    if (place.empty()) {
        // At the end of a place only strings count. A list of strings has been taken apart by the
        // loop above.
        if (value.is_string()) names.push_back(value);
        return;
    }
    const std::string& step = place.front();
    if (step == "**" && value.is_object()) collect(value, place.subspan(1), names);
    for (const auto& [key, member] : json::members(value)) {
        if (step == "#") {
            names.push_back(key);
        } else if (step == "**") {
            // The place is passed on whole, with "**" still in front, so the search goes on at
            // every depth below.
            collect(member, place, names);
        } else if (step == "*" || ("|" + step + "|").find("|" + key + "|") != std::string::npos) {
            // The bars around both the step and the key make whole keys match: "stage" is found in
            // "notInStages|onlyInStages|stage" only as the last choice, not as part of another.
            collect(member, place.subspan(1), names);
        }
    }
}

std::string folderOf(const std::string& file) {
    return file.substr(0, file.rfind('/'));
}

std::vector<std::string> allFiles() {
    std::vector<std::string> files = Utilities::listFiles("game");
    for (std::string& file : Utilities::listFiles("zarn/assets")) files.push_back(std::move(file));
    return files;
}

/// Reads one file and adds what it names to a list.
class FileReader {
public:
    // The folder is taken from the member, since the parameter has been moved from by then. This
    // needs _file to be declared before _folder. The list is held by reference and must outlive
    // the reader.
    FileReader(std::string file, std::vector<Reference>& references)
        : _file(std::move(file)), _folder(folderOf(_file)), _references(references) {}

    void read() {
        if (_file.ends_with(".cpp") || _file.ends_with(".h")) return readScript();
        if (!_file.ends_with(".cfg") && !_file.ends_with(".prop") && !_file.ends_with(".json"))
            return;

        _data = Utilities::decodeJsonFile(_file);
        // A file that cannot be decoded is reported as a name that no file has, so it turns up
        // among the dangling names with its reason.
        if (_data.is_null()) return add(Kind::File, _file + " as JSON");
        if (_file.ends_with("/stage.cfg")) readStage();
        if (_folder.ends_with("/emitters")) readEmitter();
        for (const Rule& rule : rules) {
            if (_file != "game/config/" + std::string(rule.config) + ".cfg") continue;
            add(rule.kind, _data, rule.place, rule.prefix);
        }
    }

private:
    void add(Kind kind, std::string name) { _references.push_back({_file, kind, std::move(name)}); }

    void add(Kind kind, const Json& record, const char* place, const std::string& prefix = {}) {
        for (const std::string& name : namesAt(record, place)) add(kind, prefix + name);
    }

    static std::vector<std::string> namesAt(const Json& record, const char* place) {
        std::vector<std::string> names;
        collect(record, Utilities::splitString(place, "/"), names);
        return names;
    }

    void readScript() {
        const std::string source = Utilities::readInFile(_file).value_or("");
        // The pattern takes the quoted name straight after a call. In play("note" + n) the plus
        // sign rules the name out, as it is only the start of one. The word boundary keeps play(
        // from matching inside a longer word. The groups in the calls must stay non-capturing,
        // because the name is read as the first capture.
        for (const auto& [call, kind] : calls) {
            const std::regex pattern(R"(\b(?:)" + std::string(call) +
                                     R"re()"([\w-]+)"(?!\s*\+))re");
            std::sregex_iterator match(source.begin(), source.end(), pattern);
            for (; match != std::sregex_iterator(); ++match) add(kind, (*match)[1]);
        }
    }

    void readEmitter() {
        for (const std::string& picture : namesAt(_data, "textureFileName")) {
            // An emitter may give its picture by full path or relative to its own folder.
            add(Kind::Picture, picture.starts_with(_folder) ? picture : _folder + "/" + picture);
        }
    }

    void readStage() {
        const StageConfig config = StageConfig::read(_folder).value();
        if (config.shader) add(Kind::Shader, config.shader->name);
        for (const auto& script : config.scripts.value_or(decltype(config.scripts)::value_type{})) {
            // A script that is not shared belongs to the stage's folder: "stage" in
            // game/stages/wreck becomes game.stages.wreck.stage.
            add(Kind::Script, script->shared ? ScriptRegistry::sharedModulePath(script->name)
                                             : ScriptRegistry::modulePath(_folder, script->name));
        }
        add(Kind::Stage, _data, "scripts/back");
        add(Kind::Sound, _data, "scripts/sound");
        for (const std::string& name : namesAt(_data, "props/config")) {
            const std::string builtIn = "zarn/assets/props/" + name + ".prop";
            // A built-in prop of that name is enough. Otherwise the stage has to bring its own, as
            // "barrel" in wreck needs game/stages/wreck/barrel.prop.
            if (!Pondrel::files().exists(builtIn)) add(Kind::File, _folder + "/" + name + ".prop");
        }
        for (const Json& definition : config.props) readProp(definition);
    }

    void readProp(const Json& definition) {
        add(Kind::Stage, definition, "stage");
        add(Kind::Stage, definition, "window/name");
        add(Kind::Item, definition, "inventoryID");
        add(Kind::Sound, definition, "sounds/*");
        for (const std::string& name : namesAt(definition, "scripts/name")) {
            // Built-in scripts come first here too, and only other names are looked for in the
            // stage's folder.
            if (zarn->scripts().contains("zarn.assets.scripts." + name)) continue;
            add(Kind::Script, ScriptRegistry::modulePath(_folder, name));
        }
        readVisual(PropDefinition::read(definition).visual);
    }

    void readVisual(const VisualRecord& visual) {
        if (visual.shader) add(Kind::Shader, visual.shader->name);
        if (visual.mask) {
            const bool isLocal = visual.mask->kind == VisualRecord::MaskSource::Kind::InStageFolder;
            // Only a mask of the kind InStageFolder is relative to the stage; other paths are
            // taken as they stand.
            add(Kind::Picture, (isLocal ? _folder + "/" : "") + visual.mask->path);
        }
        add(Kind::Picture, visual.json, "imagesheet|outline/path", _folder + "/");
        if (visual.type == "emitter") add(Kind::Emitter, visual.text("name"));
        if (visual.type == "states") readStates(visual);
        // Emitters, states and other visuals without a path end here, as all that follows is
        // worked out from it.
        if (!visual.json.contains("path")) return;

        // The first part of the folder, "game" or "zarn".
        const std::string baseFolder = _folder.substr(0, _folder.find('/'));
        const std::string path = texturePath(visual, _folder, baseFolder);
        add(visual.type == "video" ? Kind::Film : Kind::Picture, path);
        // A sprite also needs the .json beside its picture: "boat.png" asks for "boat.json".
        if (visual.type == "sprite") add(Kind::File, path.substr(0, path.rfind('.')) + ".json");
        if (visual.type == "animation") readFrames(AnimationFrames::read(visual.json, _folder));
    }

    void readStates(const VisualRecord& visual) {
        // When the visual as a whole has a size, its states are read as mere pictures, with their
        // paths as written. Otherwise each state is a visual in its own right and is read like
        // one, so states may hold emitters, animations or further states.
        if (visual.size()) return add(Kind::Picture, visual.json, "states/*/path");
        for (const auto& state : json::members(json::at(visual.json, "states"))) {
            readVisual(VisualRecord::read(state.second));
        }
    }

    void readFrames(const AnimationFrames& frames) {
        for (const auto& sequence : frames.sequences) {
            for (const FrameEntry& entry : sequence.second) {
                // Each frame is a picture of its own: "flag/1.png" with a count of 2 asks for
                // flag/1.png and flag/2.png.
                add(Kind::Picture, frames.file(entry));
                if (!entry.sound.empty()) add(Kind::Sound, entry.sound);
            }
        }
    }

    std::string _file;
    std::string _folder;
    Json _data;
    std::vector<Reference>& _references;
};

} // namespace

// Covers the built-in stages as well as the game's, so a caller that wants only one sort has to
// filter by the start of the path.
std::vector<std::string> stageFolders() {
    std::vector<std::string> folders;
    for (const std::string& file : allFiles()) {
        if (file.ends_with("/stage.cfg")) folders.push_back(folderOf(file));
    }
    return folders;
}

std::vector<Reference> gatherReferences() {
    std::vector<Reference> references;
    for (const std::string& file : allFiles()) FileReader(file, references).read();
    return references;
}

} // namespace test
