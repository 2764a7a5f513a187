#include "zarn/core/input_router.h"

#include "engine/input/input.h"
#include "zarn/chapters/chapters.h"
#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/notifications/notifications.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

using Pondrel::device;

constexpr std::string_view interact = "interact";

bool isInputBlocked() {
    return zarn->isSplashActive() || zarn->input().isDisabled();
}

/// A prop or an inventory icon that is in the player's hand keeps the pointer from the documents.
bool isDragging() {
    const Stage* stage = zarn->theatre().getCurrentStage();
    return (stage && stage->getFocus()) || zarn->inventory().isPrimaryIconBeingDragged();
}

bool areFlyersInReach() {
    return zarn->theatre().getCurrentStage() && !isDragging();
}

/// A document or the hint list that is being dragged hears of its release, whatever it ends under.
bool finishDrag(const PointerInput& input) {
    if (zarn->flyers().isFlyerInHand()) return zarn->flyers().input(input);
    return zarn->hints().isListHeld() && zarn->hints().input(input);
}

void dismissCaption() {
    zarn->messages().stop();
    zarn->messages().hide();
}

PointerInput recordOf(const engine::TouchEvent& touch) {
    using Phase = engine::TouchEvent::Phase;
    const ButtonState phase = touch.phase == Phase::Began   ? ButtonState::JustPressed
                              : touch.phase == Phase::Moved ? ButtonState::Pressed
                                                            : ButtonState::JustReleased;
    return {.position = touch.position,
            .phase = phase,
            .start = touch.start,
            .id = touch.id,
            .wasTouch = true};
}

std::optional<ButtonState> phaseOfInteract() {
    for (const auto state :
         {ButtonState::Pressed, ButtonState::JustReleased, ButtonState::JustPressed}) {
        if (Pondrel::input().isButtonInState(interact, state)) return state;
    }
    return std::nullopt;
}

/// The state of the interact action's first button; none when the action has no button.
std::optional<ButtonState> stateOfInteract() {
    const auto buttons = Pondrel::input().getAction(interact);
    if (buttons.empty()) return std::nullopt;
    return Pondrel::input().getButtonState(buttons.front());
}

void goBack() {
    const bool isBusy = zarn->cinematic().isStarted() || zarn->frontend().isOpen() ||
                        zarn->chapters().isChanging() || zarn->photoAlbum().isOpen() ||
                        zarn->photoAlbum().hasCanvas();
    if (!isBusy && !zarn->theatre().closePrimaryWindow()) zarn->theatre().goToPreviousStage();
}

void actOnShortcut(std::string_view action) {
    // A question, over the menu or over play, waits for its answer: neither the menu nor the
    // stage under it may go from beneath it.
    const bool isAsking = zarn->frontend().getCurrentPopupName().has_value();
    if (isAsking && (action == "goToPreviousStage" || action == "toggleMainMenu")) return;
    // On a page of the menu both of these go back to the main menu, rather than into play: the
    // cancel action keeps a key of its own, as it leaves the settings without writing them.
    if (action == "goToPreviousStage") {
        if (!zarn->frontend().goBack()) goBack();
    } else if (action == "toggleMainMenu" && !zarn->cinematic().isStarted()) {
        if (zarn->frontend().goBack()) return;
        // The key that leaves the game puts down what is in hand first.
        Inventory& inventory = zarn->inventory();
        if (!zarn->frontend().isOpen() && inventory.getCurrentlySelectedItemID()) {
            inventory.deselectCurrentlySelectedItem();
        } else {
            zarn->frontend().toggle();
        }
    } else if (action == "toggleDebug" && device().isSimulator()) {
        zarn->isDebugEnabled() ? zarn->disableDebug() : zarn->enableDebug();
    } else if (action == "takeScreenshot" && device().isSimulator()) {
        zarn->takeScreenshot();
    }
}

} // namespace

InputRouter::InputRouter(Pointer& pointer) : _pointer(pointer) {
    auto& input = platform().input();
    Pondrel::input().button.listen(_owner, [this](const auto& event) { button(event); });
    input.tap.listen(_owner, [this](const auto& event) { tap(event); });
    if (device().isIOS() || device().isAndroid() || device().isConsole()) {
        input.touch.listen(_owner, [this](const auto& event) { touch(recordOf(event)); });
    }
}

void InputRouter::hover(Point position) {
    if (zarn->input().isDisabled()) return;
    if (!zarn->frontend().isOpen() && !isDragging() && zarn->flyers().covers(position)) {
        zarn->theatre().clearPrimaryProp();
    }

    const PointerInput hover{.position = position, .state = stateOfInteract()};
    const PointerInput press{.position = position, .phase = phaseOfInteract()};
    const bool isTaken =
        zarn->frontend().input(hover) || zarn->cinematic().input(hover) ||
        zarn->hud().input(hover) ||
        (areFlyersInReach() && !zarn->photoAlbum().hasCanvas() && zarn->flyers().hover(hover)) ||
        zarn->locations().input(hover) || zarn->hints().input(hover) ||
        zarn->messages().input(hover) || zarn->notifications().input(hover) ||
        zarn->photoAlbum().input(hover) ||
        zarn->inventory().input(press.isHeld() ? press : PointerInput{.position = position}) ||
        zarn->theatre().input(press);
    if (!isTaken && press.isPress()) dismissCaption();
}

void InputRouter::touch(const PointerInput& input) {
    if (isInputBlocked()) return;
    _pointer.noteTouch(input);

    const auto isStageExposed = [] {
        return !zarn->photoAlbum().isOpen() && !zarn->frontend().isOpen();
    };
    const bool isTaken =
        zarn->frontend().input(input) || zarn->cinematic().input(input) || finishDrag(input) ||
        zarn->notifications().input(input) || zarn->photoAlbum().input(input) ||
        zarn->messages().input(input) ||
        (areFlyersInReach() && !zarn->hud().isPositionOverBackButton(input.position) &&
         zarn->flyers().input(input)) ||
        zarn->hud().input(input) || zarn->locations().input(input) || zarn->hints().input(input) ||
        (isStageExposed() && zarn->inventory().input(input)) ||
        (isStageExposed() && !device().isDesktop() && zarn->theatre().input(input));
    if (!isTaken && !device().isDesktop() && input.isPress()) dismissCaption();
}

/// Only the objects that make something of a tap are in this chain.
void InputRouter::tap(const engine::TapEvent& event) {
    if (isInputBlocked()) return;
    if (zarn->frontend().tap(event) || zarn->cinematic().tap(event) ||
        zarn->photoAlbum().tap(event))
        return;
    if (areFlyersInReach()) zarn->flyers().tap(event);
}

void InputRouter::button(const Pondrel::ButtonEvent& event) {
    if (zarn->input().isDisabled()) return;
    zarn->input().button(event);
    zarn->inventory().button(event);
    zarn->hud().button(event);
    zarn->locations().button(event);
    zarn->hints().button(event);
    zarn->photoAlbum().button(event);

    if (event.state == ButtonState::JustPressed && !zarn->input().isKeyboardDisabled()) {
        actOnShortcut(event.button);
    }
    if (event.button != interact || device().isIOS() || device().isAndroid()) return;
    if (const auto position = _pointer.position()) {
        touch({.position = *position, .phase = event.state, .wasFromButton = true});
    }
}

} // namespace adventure
