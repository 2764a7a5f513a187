#include "engine/system/system.h"
#include "zarn/audio/audio.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/messages/messages.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/stage_stack.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

/// The transition to play; nothing when the settings or the device allow none.
std::optional<TransitionParams> chooseTransition(const std::optional<TransitionParams>& asked,
                                                 const TheatreConfig& config) {
    const Pondrel::Settings& settings = Pondrel::settings();
    if (!settings.isOn("stageTransitionsEnabled") ||
        Pondrel::device().willGPUHaveIssuesWithCaptures()) {
        return std::nullopt;
    }
    TransitionParams params;
    params.time = settings.duration("stageTransitionTime", params.time);
    params.effect = settings.text("stageTransitionEffect");
    if (asked) params = *asked;
    if (params.effect.empty()) params.effect = config.defaultStageTransition;
    return params;
}

} // namespace

std::optional<std::string> Theatre::changeStage(std::string_view name,
                                                std::optional<TransitionParams> transition) {
    if (isChangingStage()) return std::nullopt;
    const std::string path = getStagePath(name);
    const engine::Lifetime change = _change = _changeOwner.lifetime();
    bool doesExist = false;

    // Whatever a script throws, the change must come to an end, or no other could ever begin.
    platform().diagnostics().trap([&] {
        if (Stage* stage = getCurrentStage()) {
            stage->callScripts(&StageScript::onStageChange, std::nullopt);
        }
        zarn->messages().stop();
        zarn->messages().hide();
        doesExist = stageFileExists(path);
        if (!doesExist) platform().diagnostics().reportMissing("stage", path);
        if (doesExist && change.isAlive()) bringIn(path, chooseTransition(transition, _config));
    });
    if (change.isAlive() && !_transition.isPlaying()) abandonChange();
    return doesExist ? std::optional(path) : std::nullopt;
}

void Theatre::bringIn(const std::string& path, const std::optional<TransitionParams>& transition) {
    const engine::Lifetime change = _change;
    _previousStageName.reset();
    clearPrimaryProp();
    if (!change.isAlive()) return;

    // The lowest stage in play is the current one, or the title card that took its place.
    StageTransition::Picture from;
    if (const auto shown = _stages->inPlay(); transition && !shown.empty()) {
        from = shown.front()->effects().capture({.prefix = "leaving"});
    }
    if (const Stage* left = getCurrentStage()) _lastVisitedStageID = left->getID();
    _stages->dismissAll();
    _stages->forgetCurrent();

    Stage* stage = loadStage(path);
    if (!stage) return;
    stage->callScripts(&StageScript::onStagePreChange);
    StageTransition::Picture to;
    if (from) to = stage->effects().capture({.prefix = "entering"});
    stage->hide();
    stage->refresh();
    if (!change.isAlive() || !stage->isInPlay()) return;

    if (!to) return arrive(*stage);
    _transition.play(std::move(from), std::move(to), *transition,
                     [this, kept = stage->shared_from_this()] { arrive(*kept); });
}

void Theatre::arrive(Stage& stage) {
    abandonChange();
    // The stage left and the captures of the change have just been let go of, and much of what
    // they held lies free in the heap, where it would stay and raise the next change's peak.
    platform().system().releaseFreedMemory();
    stage.getVisual()->isVisible = true;
    stage.refresh();
    if (stage.isInPlay()) platform().diagnostics().trap([&] { stage.postBuild(); });
    clearPrimaryProp();
}

void Theatre::finishStageChange() {
    _transition.finish();
}

void Theatre::abandonChange() {
    _changeOwner.cancelAll();
    _transition.destroyCaptures();
}

std::optional<std::string> Theatre::goToPreviousStage(std::optional<TransitionParams> transition) {
    if (!_previousStageName || isChangingStage()) return std::nullopt;
    Stage* stage = getCurrentStage();
    const bool isRefused = stage && stage->callScripts(&StageScript::onGoToPreviousStage);
    clearPrimaryProp();
    if (isRefused || !_previousStageName) return std::nullopt;
    zarn->audio().play("hud-goBack");
    return changeStage(*_previousStageName, std::move(transition));
}

} // namespace adventure
