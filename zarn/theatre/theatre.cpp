/*
 * Runs the theatre frame by frame: it updates the stages and their drawing order, sends pointer
 * and button input on, and opens and closes windows. The stage stack holds the live stages, and
 * the stage pointer reads the same stack to find props. Closing a window only marks it; it is
 * destroyed at a later update or sweep, and until then the walks over stages in play skip it.
 * Pointer input has to pass the checks for a stage change, disabled input and the chapter card
 * before it reaches a prop.
 */
#include "zarn/theatre/theatre.h"

#include "zarn/chapters/chapters.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/polygon_tool.h"
#include "zarn/theatre/shared_scripts.h"
#include "zarn/theatre/stage_pointer.h"
#include "zarn/theatre/texture_size_cache.h"

#include <algorithm>

// The frame, input and windows. Loading is in theatre_loading.cpp, and changing stage in
// theatre_changes.cpp.
namespace adventure {

// The pointer keeps a reference to the stage stack, so the stack has to be made before it and
// outlive it.
Theatre::Theatre()
    : _config(TheatreConfig::read()), _stages(std::make_unique<StageStack>()),
      _sharedScripts(std::make_unique<SharedScripts>()),
      _pointer(std::make_unique<StagePointer>(*_stages)),
      _polygonTool(std::make_unique<PolygonTool>()),
      _textureSizes(std::make_unique<TextureSizeCache>()) {
    Pondrel::terminal().registerCommand(
        _owner, "loadStage",
        [this](const Pondrel::Arguments& given) { changeStage(given.text(0)); }, "Load a stage.");
}

// Defined here, where the types held by the unique_ptrs are complete, as their deletion requires.
Theatre::~Theatre() = default;

void Theatre::postInit() {
    Pondrel::input().button.listen(_owner,
                                   [this](const Pondrel::ButtonEvent& event) { button(event); });
}

void Theatre::update(double dt) {
    if (zarn->inventory().isOpen()) _pointer->unhighlightPrimaryProp();
    _stages->update(dt);
    // Each toFront goes above what came before, so the order from the bottom is stages, transition
    // pictures, whatever the stage's scripts raise, and the HUD.
    _transition.toFront();
    if (Stage* stage = getCurrentStage()) stage->callScripts(&StageScript::toFront);
    zarn->hud().toFront();
}

Stage* Theatre::getCurrentStage() const {
    return _stages->current();
}

std::vector<std::shared_ptr<Stage>> Theatre::getStages() const {
    return _stages->all();
}

bool Theatre::stageFileExists(std::string_view path) const {
    return StageFolder::find(path).has_value();
}

bool Theatre::cursorShouldBeDisabedInStage(std::string_view stageID) const {
    return !zarn->frontend().isOpen() &&
           std::ranges::any_of(_config.cursorDisabledStages, [&](const std::string& listed) {
               // A listed "harbour" matches both "harbour" and "game-stages-harbour".
               return listed == stageID || "game-stages-" + listed == stageID;
           });
}

bool Theatre::cursorShouldBeDisabledInCurrentStage() const {
    const Stage* stage = getCurrentStage();
    return stage && cursorShouldBeDisabedInStage(stage->getID());
}

// Input

bool Theatre::input(const PointerInput& input) {
    Stage* stage = getCurrentStage();
    if (isChangingStage() || zarn->input().isDisabled() || !stage || !stage->isInPlay() ||
        stage->getID() == Chapters::cardStageID) {
        return false;
    }
    if (Pondrel::device().isSimulator() && Pondrel::input().isButtonPressed(PolygonTool::action)) {
        Stage* window = getPrimaryWindow();
        // While the key is down, hovers and releases are swallowed too, so nothing reaches the
        // props; a press adds a corner, on the modal window if one is open.
        if (input.isPress()) _polygonTool->addPoint(window ? *window : *stage, input.position);
        return true;
    }
    return _pointer->input(input);
}

void Theatre::button(const Pondrel::ButtonEvent& event) {
    if (event.state == ButtonState::JustReleased && Pondrel::device().isSimulator() &&
        !zarn->input().isDisabled()) {
        if (event.button == PolygonTool::action) {
            _polygonTool->finish();
        } else if (event.button == "reloadCurrentStage" && !zarn->input().isKeyboardDisabled()) {
            reloadCurrentStage();
        }
    }
    // The stage is looked up after the developer keys, since a reload can put another in its
    // place. Its scripts hear of those keys as well.
    if (Stage* stage = getCurrentStage()) stage->callScripts(&StageScript::onButton, event);
}

Prop* Theatre::getPrimaryProp(std::optional<Point> point) {
    return _pointer->getPrimaryProp(point);
}

void Theatre::setOverriddenPrimaryProp(Prop* prop) {
    _pointer->setOverriddenPrimaryProp(prop);
}

void Theatre::clearPrimaryProp() {
    _pointer->clearPrimaryProp();
}

bool Theatre::useItemAtPosition(std::string_view item, const PointerInput& input) {
    return _pointer->useItemAtPosition(item, input);
}

bool Theatre::pickupItem(std::string_view item) {
    return std::ranges::any_of(_stages->inPlayFromTop(),
                               [&](const auto& stage) { return stage->pickupItem(item); });
}

// Windows

Stage* Theatre::openWindow(std::string_view name, WindowParams params) {
    const std::string path = getStagePath(name);
    const auto found = StageFolder::find(path);
    // A stage that is found under another base directory is reported as missing too.
    if (!found || found->baseDir != "game") {
        platform().diagnostics().reportMissing("stage", name);
        return nullptr;
    }
    Stage* window = _stages->add(found->folder, found->baseDir, params);
    if (!window) return nullptr;
    // As in the build: a script that throws is reported, and the window is still opened. Its
    // scripts place it while the stage below is still as it was; only then does it take over.
    platform().diagnostics().trap([&] { window->postBuild(); });
    if (params.modal) makeModal(*window);
    Pondrel::terminal().print("Opening window -> " + path);
    return window;
}

void Theatre::makeModal(Stage& window) {
    // The other windows close before the new one is set and the blur goes on. Closing the old
    // modal window clears the filters of the stages in play, which would wipe out the blur if it
    // came later.
    for (const auto& other : _stages->inPlayFromTop()) {
        if (other->loadedAsWindow() && other.get() != &window) closeWindow(*other);
    }
    _stages->setModalWindow(window);
    Stage* below = getCurrentStage();
    if (below && Pondrel::settings().isOn("stageOutOfFocusBlurEnabled")) below->effects().blur();
    clearPrimaryProp();
}

bool Theatre::closeWindow(Stage& window) {
    // Asked before the mark, because modalWindow no longer returns a window that is out of play.
    const bool wasModal = &window == getPrimaryWindow();
    window.markForRemoval();
    if (wasModal) {
        for (const auto& stage : _stages->inPlay()) stage->effects().setFilter();
    }
    return true;
}

bool Theatre::closeWindow(std::string_view name) {
    if (name.starts_with(StageFolder::gameStages)) {
        // getWindow puts the prefix on again, so a full path and a bare name find the same window.
        name.remove_prefix(StageFolder::gameStages.size());
    }
    Stage* window = getWindow(name);
    return window && closeWindow(*window);
}

Stage* Theatre::getWindow(std::string_view name) const {
    const std::string folder = std::string(StageFolder::gameStages) + getStagePath(name);
    for (const auto& stage : _stages->inPlay()) {
        // A window that is already closing is not found, so closing it by name again gives false.
        if (stage->loadedAsWindow() && stage->getPath() == folder) return stage.get();
    }
    return nullptr;
}

Stage* Theatre::getPrimaryWindow() const {
    return _stages->modalWindow();
}

bool Theatre::closePrimaryWindow() {
    Stage* window = getPrimaryWindow();
    if (!window) return false;
    // closeWindow on its own does not reload the stage below; this way of closing does.
    closeWindow(*window);
    reloadCurrentStage();
    return true;
}

// What outlives stages

std::shared_ptr<StageScript> Theatre::lendSharedScript(const std::string& modulePath,
                                                       Stage& stage) {
    return _sharedScripts->lend(modulePath, stage);
}

StageScript* Theatre::getSharedScript(std::string_view modulePath) const {
    return _sharedScripts->find(modulePath);
}

std::optional<Size> Theatre::getTextureHash(const std::string& imagePath) const {
    return _textureSizes->get(imagePath);
}

void Theatre::saveOutTextureHash(const std::string& imagePath, Size size) {
    // This adds to memory alone; the file is written when the cache is saved.
    _textureSizes->add(imagePath, size);
}

void Theatre::clearTextureCache() {
    _textureSizes->removeFile();
}

} // namespace adventure
