/*
 * Runs one stage from its configuration to its removal. Building makes the display object first,
 * then the props that go into it, then the scripts that act on them; postBuild and the frame
 * updates follow. Scripts are reached through forEachScript, and any of them may destroy the stage
 * while it is being called, so later steps look at _isDestroyed again. Leaving has two steps:
 * markForRemoval takes the stage out of play and stops its timers and transitions, and destroy
 * ends its owners, props and display object.
 */
#include "zarn/stage/stage.h"

#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/time/time.h"
#include "zarn/libs/timer/timer.h"
#include "zarn/libs/transition/transition.h"
#include "zarn/stage/script_registry.h"
#include "zarn/stage/stage_config.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"

#include <algorithm>

namespace adventure {
namespace {

/// A finger hides what it points at, so phones and tablets have the magnifier from the start.
void giveMagnifierOnMobile() {
    constexpr std::string_view lens = "magnifyingLens";
    // This runs on every build, so the check for an earlier pickup keeps the lens from being given
    // again, even after it has been dropped.
    if (Pondrel::device().isMobile() && !zarn->inventory().hasItemBeenPickedUp(lens)) {
        zarn->inventory().pickupItem(lens, {.silent = true});
    }
}

/// A built-in stage's name is its ID.
std::string nameOf(std::string_view folder) {
    if (folder.starts_with(StageFolder::gameStages)) {
        folder.remove_prefix(StageFolder::gameStages.size());
    }
    return zarn->theatre().getStageName(folder);
}

} // namespace

// The order of initialisation matters. The base class reads folder before _path moves from it, and
// _name is worked out from _path, which is declared ahead of it.
Stage::Stage(std::string folder, std::string baseDir)
    : StageProps(StageFolder::idOf(folder)), _path(std::move(folder)), _baseDir(std::move(baseDir)),
      _name(nameOf(_path)), _config(std::make_unique<StageConfig>()) {
    // The listener holds a plain pointer to this stage, so it is registered under _owner, and
    // destroy removes it by that owner.
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

// Defined here because the header only declares StageConfig, and the unique_ptr needs the complete
// type to delete it.
Stage::~Stage() = default;

// Building

void Stage::build(std::optional<WindowParams> windowParams) {
    // The built flag is set before any work is done, so a second call returns at once, even when
    // the first one failed to read its configuration.
    if (_isDestroyed || std::exchange(_isBuilt, true)) return;
    giveMagnifierOnMobile();
    Pondrel::time().start();
    _windowParams = std::move(windowParams);

    auto config = StageConfig::read(_path);
    if (!config) platform().diagnostics().reportMissing("stage", _path);
    // A stage that stops here has no display object and keeps its default configuration.
    if (!config || _isDestroyed) return;
    *_config = std::move(*config);

    createVisual();
    startPhysics();
    // Props come before scripts, so that onBuild can already look them up.
    createProps();
    loadScripts();
    callScripts(&StageScript::onBuild);
    callScripts(&StageScript::onStageLoad);
    // Either callback may have destroyed the stage, and then there is nothing left to shade or
    // sort.
    if (_isDestroyed) return;
    // Shading and sorting wait until the scripts have run, so that props added in onBuild or
    // onStageLoad are included; createProp does neither itself.
    applyStageShader();
    zSort();

    _buildTime.ms = Pondrel::time().stop("Stage built: " + getID());
    _buildTime.frames = _buildTime.ms / engine::tickLength.count();
    makePointsOfInterestCurrent();
}

void Stage::createVisual() {
    if (Pondrel::settings().isOn("graphicsUseSnapshots")) {
        // A snapshot is centred on its origin, which is the top-left corner of the screen.
        const Size content = display().screen().contentSize();
        // Only the right and lower half of the snapshot falls on the screen, hence the doubled
        // size. For content 480 wide it is 960 wide and spans -480 to 480.
        _visual = display().newSnapshot({}, {2 * content.width, 2 * content.height});
        zarn->applyModeFilter(_visual, true);
    } else {
        _visual = display().newGroup();
    }
    const WindowParams window = _windowParams.value_or(WindowParams{});
    // The window's own value wins, then the one in the stage's configuration, then the default.
    // With no x for the window and 40 in the configuration, x is 40.
    const auto choose = [&](std::optional<double> WindowParams::*value, double otherwise) {
        return (window.*value).value_or((_config->visual.*value).value_or(otherwise));
    };
    _visual->setPosition({choose(&WindowParams::x, 0), choose(&WindowParams::y, 0)});
    _z = choose(&WindowParams::z, 0);
    // The scales are kept as numbers for the props to multiply by, and are not set on the display
    // object.
    xScale = choose(&WindowParams::xScale, 1);
    yScale = choose(&WindowParams::yScale, 1);
}

// A stage without a physics entry leaves the engine's physics untouched. An unknown draw mode
// falls back to the normal one, and gravity is set only when the configuration gives it.
void Stage::startPhysics() const {
    if (!_config->physics) return;
    engine::Physics& physics = platform().physics();
    physics.start();
    physics.setDrawMode(engine::physicsDrawModeNamed(_config->physics->drawMode)
                            .value_or(engine::PhysicsDrawMode::Normal));
    if (_config->physics->gravity) physics.setGravity(*_config->physics->gravity);
}

void Stage::createProps() {
    for (const Json& definition : _config->props) {
        Prop& prop = createProp(definition);
        if (prop.getVisual() && !prop.isScenery()) prop.registerPointOfInterest();
    }
}

// Without a display object, as before build or after destroy, no prop is made and adopt is handed
// null. The caller gets a reference either way.
Prop& Stage::createProp(const Json& definition) {
    return adopt(_visual ? makeProp(*this, definition) : nullptr);
}

// A snapshot takes the shader as one picture. A group is shaded prop by prop, and only those with
// the property hasStageShader take part.
void Stage::applyStageShader() {
    if (!_config->shader) return;
    if (_visual.as<engine::Snapshot>()) {
        zarn->applyShader(_visual, *_config->shader);
        return;
    }
    for (const Prop& prop : getPropsWithProperty("hasStageShader")) {
        zarn->applyShader(prop.getVisual(), *_config->shader);
    }
}

void Stage::makePointsOfInterestCurrent() const {
    zarn->input().setCurrentPOISection(getPOISection());
    zarn->hud().registerPointsOfInterest(getPOISection());
}

void Stage::postBuild() {
    callScripts(&StageScript::onStageChange, getID());
    callScripts(&StageScript::onPostBuild);
    for (Prop& prop : getProps()) {
        // Scripts and earlier props have run by now and may have removed this one, so it is tested
        // just before its turn.
        if (prop) prop.postBuild();
    }
}

// Living

void Stage::update(double dt) {
    if (_isDestroyed) return;
    ++frames;
    for (Prop& prop : getProps().reversed()) {
        if (prop) prop.update(dt);
    }
    // The order of these calls decides what ends up on top: marked props are lifted after the
    // filter, and the covers last. It is repeated each frame, so props created on top in the
    // meantime do not stay there.
    _effects.raiseFilter();
    getPropsWithProperty("sendToFront").toFront();
    _effects.raiseCovers();
    // Every frame thus gives the scripts onRefresh first and onUpdate second; onRefresh also runs
    // whenever refresh is called from elsewhere.
    refresh();
    callScripts(&StageScript::onUpdate, dt);
}

void Stage::refresh() {
    callScripts(&StageScript::onRefresh);
}

void Stage::show() {
    if (!_visual) return;
    _visual->isVisible = true;
    // Another stage, such as a window over this one, may have made its own section current in the
    // meantime.
    makePointsOfInterestCurrent();
}

void Stage::onZarn(const ZarnEvent& event) {
    using Kind = ZarnEvent::Kind;
    if (event.kind == Kind::InventorySelected) {
        callScripts(&StageScript::onItemSelect, event.id);
    } else if (event.kind == Kind::InventoryDeselected) {
        callScripts(&StageScript::onItemDeselect, event.id);
    } else if (event.kind == Kind::RefreshModeFilter) {
        zarn->applyModeFilter(_visual, true);
        if (!_visual.as<engine::Snapshot>()) callScripts(&StageScript::onModeFilterRefreshed);
    }
}

// Ending

void Stage::reload() {
    zarn->theatre().reloadStage(*this);
}

// A stage that the theatre has let go of lives until its next update. Its timers stop at once, so
// that a delayed change of stage cannot still fire from a stage that the player has left.
void Stage::markForRemoval() {
    _isMarkedForRemoval = true;
    cancelTimers();
    cancelTransitions();
}

void Stage::destroy() {
    // Two flags are needed. This one stops a script that calls destroy again from within
    // onDestroy, while _isDestroyed must stay false until the scripts have run, as forEachScript
    // would otherwise stop before the first of them.
    if (std::exchange(_isBeingDestroyed, true)) return;
    // Covers a stage that is destroyed without having been marked, so that isInPlay is false for
    // it as well.
    _isMarkedForRemoval = true;
    clearFocus();
    _effects.clear();
    zarn->events().stopListening(_owner);
    zarn->input().clearPointsOfInterest(getPOISection());
    // The scripts may still look at their timers and transitions, and whatever they start here
    // is cancelled with the rest.
    callScripts(&StageScript::onDestroy);
    cancelTimers();
    cancelTransitions();

    // Set before the owners end, so that performWithDelay and newTransition refuse anything
    // requested from here on. The list of scripts is left alone, since one of them may be the
    // caller and a loop over them may still be running.
    _isDestroyed = true;
    for (Owner* owner : {&_timers, &_transitions, &_owner}) owner->end();
    destroyProps();
    _visual.reset();
}

// Data

double Stage::getWidth() const {
    if (!_config->width) return _visual->contentWidth();
    // A configured width of 300 in a window with an xScale of 0.5 gives 150. Without a configured
    // width the display object is measured instead.
    return *_config->width * (_windowParams ? _windowParams->xScale.value_or(1) : 1);
}

double Stage::getHeight() const {
    if (!_config->height) return _visual->contentHeight();
    return *_config->height * (_windowParams ? _windowParams->yScale.value_or(1) : 1);
}

const Json& Stage::getData() const {
    return _config->data;
}

const Json& Stage::getData(std::string_view key) const {
    return engine::json::at(_config->data, key);
}

void Stage::setParentStage(Stage* stage) {
    // Held weakly, so a window does not keep its parent alive, and getParentStage answers null
    // once the parent is gone.
    _parentStage = stage ? stage->weak_from_this() : std::weak_ptr<Stage>();
}

// Timers and transitions. Those without a name stay out of the registries, where they would pile
// up for as long as a stage's blinking lamps and beeping panels run.

std::optional<std::string> Stage::performWithDelay(Duration delay, Callback callback,
                                                   int iterations, std::string name) {
    if (_isDestroyed) return std::nullopt;
    if (name.empty()) {
        // A nameless timer still belongs to _timers, so cancelTimers and destroy reach it even
        // though no registry knows it.
        platform().timers().performWithDelay(_timers, delay, std::move(callback), iterations);
        return std::nullopt;
    }
    return Pondrel::timer().performWithDelay(_timers, delay, std::move(callback), iterations,
                                             std::move(name));
}

std::optional<std::string> Stage::newTransition(const Handle<engine::DisplayObject>& object,
                                                Tween tween, TransitionKind kind,
                                                std::string name) {
    if (_isDestroyed) return std::nullopt;
    if (!name.empty()) {
        // As with timers, both routes pass _transitions as the owner, which is what lets
        // cancelTransitions end them together.
        return Pondrel::transition().start(_transitions, object, std::move(tween), kind,
                                           std::move(name));
    }
    if (kind == TransitionKind::To) {
        platform().transitions().to(_transitions, object, std::move(tween));
    } else {
        platform().transitions().from(_transitions, object, std::move(tween));
    }
    return std::nullopt;
}

// A stage on its way out leaves alone what its successor has started under the same name.
void Stage::cancelTimer(std::string_view name) {
    isInPlay() ? Pondrel::timer().cancel(name) : Pondrel::timer().cancel(_timers, name);
}

void Stage::cancelTransition(std::string_view name) {
    auto& transitions = Pondrel::transition();
    isInPlay() ? transitions.cancel(name) : transitions.cancel(_transitions, name);
}

bool Stage::getTransition(std::string_view name) const {
    return Pondrel::transition().isHeldBy(_transitions, name);
}

// Scripts

void Stage::loadScripts() {
    // A stage whose configuration has no script list gets no global scripts either. Otherwise the
    // global ones are loaded last, so their callbacks run after those of the stage's own scripts.
    if (!_config->scripts || _isDestroyed) return;
    for (const auto& entry : *_config->scripts) loadScript(entry);
    for (const auto& entry : zarn->theatre().config().globalScripts) loadScript(entry);
}

void Stage::loadScript(const std::shared_ptr<const ScriptEntry>& entry) {
    // A script "stage" in "game/stages/area0/book" is found under "game.stages.area0.book.stage",
    // and a shared "capsule" under "game.scripts.capsule". A shared script is borrowed from the
    // theatre, any other is made new for this stage. One that is missing is reported and skipped,
    // and the rest still load.
    const std::string modulePath = entry->shared ? ScriptRegistry::sharedModulePath(entry->name)
                                                 : ScriptRegistry::modulePath(_path, entry->name);
    auto script = entry->shared ? zarn->theatre().lendSharedScript(modulePath, *this)
                                : zarn->scripts().makeStageScript(modulePath);
    if (!script) {
        platform().diagnostics().reportMissing("script", modulePath);
        return;
    }
    // Attached before it joins the list, as getScript and callScripts expect each entry to have
    // its name and stage.
    script->attach(*this, entry);
    _scripts.push_back(std::move(script));
}

bool Stage::forEachScript(const std::function<bool(StageScript&)>& call) {
    bool answer = false;
    for (const auto& script : _scripts) {
        if (_isDestroyed) break;
        // The call stands on the left so that it is made even when an earlier script has answered
        // true. The list must not grow during the loop; it is filled only while the stage is being
        // built.
        answer = call(*script) || answer;
    }
    return answer;
}

StageScript* Stage::getScript(std::string_view name) const {
    for (const auto& script : _scripts) {
        if (script->getScriptName() == name) return script.get();
    }
    return nullptr;
}

bool Stage::hasPuzzleResetOption() {
    return callScripts(&StageScript::canPuzzleBeReset);
}

void Stage::resetPuzzle() {
    callScripts(&StageScript::resetPuzzle);
}

// Every stage script hears of the item, even after one has consumed it. Props are asked only if
// none did, and there the first to consume it ends the search. Each prop's scripts are told which
// prop was the target, so one prop can answer for another.
bool Stage::useItem(std::string_view item, Prop& prop, const PointerInput& input) {
    if (!zarn->inventory().canBeUsedOnProps(item)) return false;
    return callScripts(&StageScript::onItemUse, item, prop, input) ||
           std::ranges::any_of(getProps(), [&](Prop& asked) {
               return asked.callScripts(&PropScript::onItemUse, item, prop, input);
           });
}

// The same order as in useItem, but with no check of the item beforehand.
bool Stage::pickupItem(std::string_view item) {
    return callScripts(&StageScript::onItemPickup, item) ||
           std::ranges::any_of(getProps(), [&](Prop& asked) {
               return asked.callScripts(&PropScript::onItemPickup, item);
           });
}

} // namespace adventure
