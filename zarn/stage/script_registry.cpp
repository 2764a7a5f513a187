/*
 * Turns dotted module paths into new script objects through two maps of factories, one for stage
 * scripts and one for prop scripts. A path must be spelled alike when registering and when looking
 * up, so the static path builders serve both sides. A lookup that finds nothing gives null and
 * leaves the reporting to the caller.
 */
#include "zarn/stage/script_registry.h"

#include "zarn/assets/scripts/player_marker.h"
#include "zarn/chapters/chapter_card.h"

#include <algorithm>

namespace adventure {
namespace {

template <typename Factories>
auto make(const Factories& factories, std::string_view modulePath) {
    const auto found = factories.find(modulePath);
    return found == factories.end() ? nullptr : found->second();
}

} // namespace

ScriptRegistry::ScriptRegistry() {
    add<ChapterCard>("zarn.assets.stages.newChapter.stage");
    add<PlayerMarker>("zarn.assets.scripts.playerMarker");
}

std::shared_ptr<StageScript> ScriptRegistry::makeStageScript(std::string_view modulePath) const {
    return make(_stageScripts, modulePath);
}

std::shared_ptr<PropScript> ScriptRegistry::makePropScript(std::string_view modulePath) const {
    return make(_propScripts, modulePath);
}

bool ScriptRegistry::contains(std::string_view modulePath) const {
    return _stageScripts.contains(modulePath) || _propScripts.contains(modulePath);
}

std::string ScriptRegistry::modulePath(std::string_view folder, std::string_view scriptName) {
    std::string path = std::string(folder).append(".").append(scriptName);
    std::ranges::replace(path, '/', '.');
    return path;
}

std::string ScriptRegistry::sharedModulePath(std::string_view scriptName) {
    return modulePath("game/scripts", scriptName);
}

std::string ScriptRegistry::stageModulePath(std::string_view stageName) {
    // For "area0-book" the folder becomes "game/stages/area0/book" and the result
    // "game.stages.area0.book.stage". Every dash turns into a folder step, so a folder with a dash
    // in its own name cannot be reached this way.
    std::string folder = std::string("game/stages/").append(stageName);
    std::ranges::replace(folder, '-', '/');
    return modulePath(folder, "stage");
}

} // namespace adventure
