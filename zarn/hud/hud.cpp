/*
 * Decides when the HUD is seen and which pointer input it takes before the stage does. The
 * constructor reads the configuration and makes a hidden group; postInit fills it with buttons and
 * labels, and until then the methods that need them do nothing or return nothing. Input goes to
 * the buttons first and then to the strip that leads back. It also records where the pointer is,
 * which update uses to fade the buttons in or out.
 */
#include "zarn/hud/hud.h"

#include "engine/display/display.h"
#include "engine/engine.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud_actions.h"
#include "zarn/hud/hud_buttons.h"
#include "zarn/hud/hud_labels.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/buttons.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

using Pondrel::cursor;
using Pondrel::settings;

constexpr std::string_view immersiveMode = "hudImmersiveModeEnabled";
constexpr double debugZoneAlpha = 0.51;

/// The part of the screen in which the pointer is too far from the edges to want the buttons.
Bounds mainArea() {
    const auto& screen = display().screen();
    // The factor 2 covers both sides. A button size of 50 and an area size of 1 take 100 off each
    // dimension, so a strip of 50 along every edge counts as outside.
    const double margins =
        2 * settings().number("hudButtonSize") * settings().number("hudInteractivityAreaSize", 1);
    return Bounds::around(screen.centre(),
                          {screen.contentWidth() - margins, screen.contentHeight() - margins});
}

void showCursorOverButton() {
    if (zarn->shouldCursorBeHidden()) return;
    cursor().setState(Pondrel::Cursor::defaultState);
    if (settings().isOn("cursorHighlightOnInterest")) cursor().highlight();
}

} // namespace

// The hidden stages are copied from the configuration, which works because _config is declared,
// and so initialised, before _hiddenStages.
Hud::Hud() : _config(loadConfig()), _hiddenStages(_config.hiddenInStages) {
    createVisual();
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

// Defined here because HudButtons and HudLabels are only declared in the header, and unique_ptr
// needs the complete types to delete them.
Hud::~Hud() = default;

Hud::Config Hud::loadConfig() {
    namespace json = engine::json;
    const Json file = readConfig("hud");
    const Json& zone = json::at(file, "previousStageZone");
    if (!json::get<double>(zone, "height")) {
        platform().diagnostics().reportMissing("configuration", "hud.cfg previousStageZone.height");
    }

    Config config;
    json::read(zone, "width", config.previousStageZone.width);
    json::read(zone, "height", config.previousStageZone.height);
    json::read(file, "hiddenInStages", config.hiddenInStages);
    json::read(file, "theme", config.theme);
    return config;
}

void Hud::createVisual() {
    _visual = display().newGroup();
    _visual->isVisible = false;

    const auto& screen = display().screen();
    const Size share = _config.previousStageZone;
    const Size size{screen.contentWidth() * share.width,
                    (screen.contentHeight() + screen.safeArea().yMin) * share.height};
    // Centres the strip so that it rests on the bottom edge. With a content height of 640, a share
    // of 0.1, no safe area inset and no overscan correction, it is 64 high with y at 608, and
    // spans 576 to 640.
    const double y = screen.contentHeight() * (1 - share.height / 2) -
                     settings().number("displayOverscanCorrection") * size.height;
    _previousStageZone = display().newRect(_visual, {screen.centre().x, y}, size);
    _previousStageZone->alpha = debugZoneAlpha;
    // Being invisible does not switch the strip off: input tests its bounds, and update shows it
    // only for debugging.
    _previousStageZone->isVisible = false;
}

void Hud::postInit() {
    _buttons = std::make_unique<HudButtons>(_visual, _config.theme);
    _labels = std::make_unique<HudLabels>(_visual);
}

// The order matters: reset copies the stage list from the fresh configuration, and postInit hangs
// the buttons in the group that createVisual has just made. Marks for hidden and disabled buttons
// are kept.
void Hud::reload() {
    _config = loadConfig();
    reset();
    createVisual();
    postInit();
}

void Hud::update(double) {
    // These conditions only hide the HUD. When they lapse it stays hidden until show is called.
    if (settings().isOn(immersiveMode) || zarn->frontend().isOpen() ||
        shouldBeHiddenInCurrentStage()) {
        hide();
    }
    // The labels are built in the same call as the buttons, so this one check covers both.
    if (!_buttons) return;

    toFront();
    _previousStageZone->isVisible = zarn->isDebugEnabled();
    _buttons->update(_hiddenButtons);
    _labels->update();
    if (isVisible()) {
        followPointerWithFade();
    } else {
        // Its release will go elsewhere, and a later one must not be taken for it.
        _buttons->release();
    }
}

void Hud::followPointerWithFade() {
    if (Pondrel::device().isMobile() || !settings().isOn("hudAutoShowHide")) return;
    // Runs on every update while the HUD is visible; HudButtons::fadeTo ignores a repeated target,
    // so a running fade is not restarted.
    _inputInMainArea ? fadeOut() : fadeIn();
}

void Hud::fadeIn() {
    if (_buttons) _buttons->fadeTo(1);
}

void Hud::fadeOut() {
    if (_buttons) _buttons->fadeTo(0);
}

bool Hud::input(const PointerInput& input) {
    // Recorded before the early return, so that the fading knows the pointer's place even when the
    // HUD takes no input.
    _inputInMainArea = mainArea().contains(input.position);
    // The flag and the highlight last for one event; offerToButtons sets them again if the pointer
    // is still over a button.
    if (std::exchange(_inputOverButton, false)) cursor().unhighlight();
    if (!isVisible() || !_buttons || zarn->inventory().isPrimaryIconBeingDragged()) return false;

    const bool isInBackZone = isInLiveBackZone(input.position);
    // The lit arrow tells a player with a pointer that the whole strip leads back.
    _buttons->get("back").setLit(isInBackZone && !input.wasTouch);
    if (offerToButtons(input)) return true;
    if (!isInBackZone || !input.isPress()) return false;

    // A press on the strip closes the primary window if there is one to close, and goes back only
    // otherwise. It is taken in either case, even when "back" is disabled and nothing happens.
    if (!zarn->theatre().closePrimaryWindow() && !isButtonMarkedAsDisabled("back")) {
        zarn->theatre().goToPreviousStage();
    }
    return true;
}

bool Hud::offerToButtons(const PointerInput& input) {
    if (input.isRelease()) {
        // The held button acts wherever the pointer is let go. If it was disabled during the
        // press, it is let go without acting. A release with no button held falls through and is
        // taken only over a shown button.
        if (const auto name = _buttons->release()) {
            if (!isButtonMarkedAsDisabled(*name)) pressButton(*name);
            // Wherever it is, the release must not reach the panel that it has just opened.
            return true;
        }
    }

    HudButton* button = _buttons->shownAt(input.position);
    if (!button) return false;
    _inputOverButton = true;
    showCursorOverButton();
    // A disabled button cannot be pressed, but still takes the input, so a click does not pass
    // through it to the stage.
    if (input.isPress() && !isButtonMarkedAsDisabled(button->name())) _buttons->press(*button);
    return true;
}

bool Hud::isInLiveBackZone(Point point) const {
    return previousStageZone().contains(point) &&
           settings().isOn("hudInvisibleBackButtonEnabled") && !isPolygonBeingDrawn() &&
           !zarn->inventory().isOpen() && !isStageBehindPanel();
}

bool Hud::covers(Point point) const {
    return isVisible() && _buttons && (_buttons->shownAt(point) || isInLiveBackZone(point));
}

bool Hud::isPositionOverBackButton(Point point) const {
    return _buttons && _buttons->get("back").atPosition(point);
}

void Hud::button(const Pondrel::ButtonEvent& event) {
    if (!event.isPressOf("toggleHud") || zarn->input().isKeyboardDisabled()) return;
    // This is the new state, the opposite of the stored one.
    const bool isImmersive = !settings().isOn(immersiveMode);
    settings().set(immersiveMode, isImmersive);
    isImmersive ? hide() : show();
}

void Hud::pressButton(std::string_view name) {
    performHudAction(name);
}

bool Hud::mayShow() const {
    const bool isImmersive = settings().isOn(immersiveMode) && !settings().isOn("hudAutoShowHide");
    return !zarn->frontend().isOpen() && !isImmersive && !shouldBeHiddenInCurrentStage() &&
           !settings().isOn("debugTrailerModeEnabled");
}

void Hud::show() {
    // Tests whether the optional holds a value, not whether that value is true. If the HUD was
    // hidden when the photo began, it holds false, and a call to show meanwhile turns that into
    // true.
    if (_isShownAfterPhoto) {
        _isShownAfterPhoto = true;
    } else if (!isVisible() && mayShow()) {
        _visual->isVisible = true;
        // It may be drawn before the next update.
        if (_buttons) _buttons->reappear(_hiddenButtons);
    }
}

void Hud::hide() {
    _visual->isVisible = false;
}

void Hud::toFront() {
    _visual->toFront();
    if (_labels) _labels->toFront();
}

void Hud::onZarn(const ZarnEvent& event) {
    using Kind = ZarnEvent::Kind;
    if (event.kind == Kind::PrePhoto) {
        _isShownAfterPhoto = isVisible();
        hide();
    } else if (event.kind == Kind::PostPhoto) {
        // The optional is emptied before show is called; otherwise show would merely note the wish
        // again and the HUD would stay hidden.
        if (std::exchange(_isShownAfterPhoto, {}).value_or(false)) show();
    } else if (event.kind == Kind::StageLoaded) {
        _hiddenButtons.clear();
        _disabledButtons.clear();
    } else if (event.kind == Kind::RefreshModeFilter && _buttons) {
        _buttons->applyModeFilter();
    }
}

Handle<engine::DisplayObject> Hud::getButton(std::string_view name) const {
    // An unknown name yields an empty handle, since the lookup adds a default entry to the
    // temporary map.
    return getButtons()[std::string(name)];
}

std::map<std::string, Handle<engine::DisplayObject>> Hud::getButtons() const {
    if (!_buttons) return {};
    return _buttons->visuals();
}

void Hud::registerPointsOfInterest(std::string_view section) const {
    for (const auto& [name, button] : getButtons()) {
        zarn->input().registerPointOfInterest(section, button, "hud-" + name);
    }
}

bool Hud::shouldBeHiddenInCurrentStage() const {
    const Stage* stage = zarn->theatre().getCurrentStage();
    return stage && shouldBeHiddenInStage(stage->getID());
}

bool Hud::shouldBeHiddenInStage(std::string_view stage) const {
    // A full ID such as "game-stages-cellar" is compared as "cellar". The view is shortened here,
    // not the caller's string.
    for (const std::string_view prefix : {"game-stages-", "zarn-assets-stages-"}) {
        if (stage.starts_with(prefix)) stage.remove_prefix(prefix.size());
    }
    return std::ranges::find(_hiddenStages, stage) != _hiddenStages.end();
}

void Hud::addStageToHiddenList(const std::string& name) {
    if (!shouldBeHiddenInStage(name)) _hiddenStages.push_back(name);
}

void Hud::hideBuildLabel() {
    if (_labels) _labels->hideBuildLabel();
}

void Hud::showBuildLabel() {
    if (_labels) _labels->showBuildLabel();
}

} // namespace adventure
