/*
 * Chooses the stage that a slot opens at, and loads, reloads and clears stages. loadStage resolves
 * the folder, records the visit, builds the stage on the stack and announces it; the path it
 * stores in the current-stage flag is what chooseFirstStage reads back later. Functions that
 * reload or clear stages first finish or abandon a running change, so that it cannot bring its own
 * stage in afterwards.
 */
#include "engine/time/timers.h"
#include "zarn/chapters/chapters.h"
#include "zarn/core/core_flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/notifications/notifications.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/stage_stack.h"
#include "zarn/theatre/texture_size_cache.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

constexpr Flag<std::set<std::string>> visitedStages{"theatre-visitedStages"};

/// A slot that was left here has been played to its end.
constexpr std::string_view creditsPath = "credits";

} // namespace

void Theatre::onLoad() {
    _lastVisitedStageID.reset();
    _previousStageName.reset();
    zarn->chapters().clearCardMarks();
}

void Theatre::reset() {
    _lastVisitedStageID.reset();
    // The hook runs before the dismissal, while the stage is still the current one.
    if (Stage* stage = getCurrentStage()) stage->callScripts(&StageScript::onReset);
    // Abandoned rather than finished, as finishing would post-build a stage that is about to be
    // dismissed.
    abandonChange();
    _stages->dismissAll();
    _stages->forgetCurrent();
    _previousStageName.reset();
    clearPrimaryProp();
}

Stage* Theatre::loadStage(std::string_view name, const std::function<void(Stage&)>& onLoaded) {
    const std::string path = getStagePath(name);
    const auto found = StageFolder::find(path);
    if (!found) {
        platform().diagnostics().reportMissing("stage", name);
        return nullptr;
    }
    // Recorded before the build, so whatever runs during the build already finds the stage
    // visited. The record stays even if the build yields no stage.
    recordVisit(path);
    Stage* stage = _stages->add(found->folder, found->baseDir);
    if (!stage) return nullptr;
    announce(*stage, path);

    // The announcement saves and dispatches an event, and code run by these may already have
    // dismissed the stage.
    if (onLoaded && stage->isInPlay()) {
        // A script that throws is reported, as in the build, so that what asked for the stage
        // still finishes: the menu that closes onto the first stage would otherwise stay open.
        platform().diagnostics().trap([&] { onLoaded(*stage); });
        if (path != Chapters::cardStageName) zarn->notifications().setUpCameraTutorial();
    }
    _textureSizes->save();
    return stage;
}

void Theatre::recordVisit(const std::string& path) {
    auto visited = zarn->flags().get(visitedStages).value_or(std::set<std::string>{});
    visited.insert(path);
    zarn->flags().set(visitedStages, visited);
}

bool Theatre::hasStageBeenVisited(std::string_view name, const Slot& slot) const {
    const Property visited(zarn->flags().getJson(visitedStages, slot));
    return static_cast<bool>(visited[getStagePath(name)]);
}

void Theatre::announce(Stage& stage, const std::string& path) {
    // Set before the save below, so that an autosave resumes at this stage and not at the one
    // before.
    zarn->flags().set(currentStageFlag, path);
    const Pondrel::Settings& settings = Pondrel::settings();
    if (settings.isOn("autosaveEnabled") && settings.isOn("autosaveOnSceneChange")) zarn->save();
    Pondrel::terminal().print(fmt::format("Loading stage '{}' ( {} )", stage.getName(), path));
    zarn->dispatch({.kind = ZarnEvent::Kind::StageLoaded, .stage = stage.getName()});
}

Stage* Theatre::loadFirstStage() {
    _isFirstStageLoaded = true;
    const auto name = chooseFirstStage();
    // Set after the choice, because choosing may call zarn->reset() or start a new game.
    for (const auto& flag :
         {coreFlags::frontendClosed, coreFlags::playGamePressed, coreFlags::gameStarted}) {
        zarn->flags().set(flag, true);
    }
    return loadStage(name.value_or("firstStage"), &Stage::postBuild);
}

std::optional<std::string> Theatre::chooseFirstStage() {
    const auto saved = zarn->flags().get(currentStageFlag);
    if (!saved) return beginNewGame();
    if (*saved == creditsPath) {
        zarn->reset();
        return beginNewGame();
    }
    // A saved stage whose file is not found gives way to the configured first stage.
    return stageFileExists(getStagePath(*saved)) ? saved : getFirstStage();
}

std::optional<std::string> Theatre::beginNewGame() {
    if (!zarn->chapters().hasPrologue()) return getFirstStage();
    zarn->startGame();
    if (!firstStageBeforeFirstChapter()) return std::string(Chapters::cardStageName);
    // The delay lets loadFirstStage carry on before the frontend closes. The check for an open
    // frontend matters because toggle would otherwise open it.
    platform().timers().performWithDelay(_owner, 1ms, [] {
        if (zarn->frontend().isOpen()) zarn->frontend().toggle();
        zarn->flags().set(coreFlags::frontendClosed, true);
    });
    return firstStageBeforeFirstChapter();
}

void Theatre::reloadCurrentStage() {
    // Finished before the lookup, as scripts of the arriving stage may alter which stage is
    // current.
    finishStageChange();
    if (Stage* stage = getCurrentStage()) reloadStage(*stage);
}

void Theatre::reloadStage(Stage& stage) {
    finishStageChange();
    if (Stage* fresh = _stages->rebuild(stage)) fresh->postBuild();
}

void Theatre::destroyCurrentStage() {
    finishStageChange();
    // Finishing post-builds the arriving stage, whose scripts may begin another change; this ends
    // that one too.
    abandonChange();
    _stages->dismissAll();
    _stages->forgetCurrent();
    _previousStageName.reset();
    _stages->sweep();
}

void Theatre::showChapterCard() {
    finishStageChange();
    abandonChange();
    // forgetCurrent is left out here: loadStage makes a stage current only if none is, so the card
    // does not take that place.
    _stages->dismissAll();
    _previousStageName.reset();
    _stages->sweep();
    loadStage(Chapters::cardStageName);
}

} // namespace adventure
