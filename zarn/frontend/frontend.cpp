/*
 * Moves the program between play and the menus: open() puts the stage away and shows the main
 * menu, play() starts the game and sees that there is a stage, and toggle() picks one of them by
 * _isOpen. postInit() makes the screens and popups, which are then found by name; _currentScreen
 * and _currentPopup point into those lists and own nothing. Pointer input and drawing order both
 * follow from these two pointers, with a popup above the screen.
 */
#include "zarn/frontend/frontend.h"

#include "zarn/audio/audio.h"
#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/core/slot_image.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/backdrop.h"
#include "zarn/frontend/popups/popups.h"
#include "zarn/frontend/screens/screens.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/libs/device/device.h"
#include "zarn/notifications/notifications.h"
#include "zarn/theatre/theatre.h"
#include "zarn/window.h"

#include <algorithm>

namespace adventure {
namespace {

using Pondrel::device;

constexpr Flag<bool> fullScreenOffered{"game-fullScreenOffered"};

// Serves the screens and the popups alike. An unknown name is reported and gives null, upon which
// showScreen() and showPopup() return and leave what is showing as it was.
template <typename Screen>
Screen* named(const std::vector<std::unique_ptr<Screen>>& screens, std::string_view name) {
    const auto found = std::ranges::find(screens, name, &Screen::getName);
    if (found != screens.end()) return found->get();
    platform().diagnostics().reportMissing("menu", name);
    return nullptr;
}

} // namespace

Frontend::Frontend()
    : _config(std::make_unique<menu::FrontendConfig>(menu::FrontendConfig::read())) {}

Frontend::~Frontend() = default;

// Until this has run _backdrop is null, and update() and toggle() do nothing.
void Frontend::postInit() {
    _backdrop = std::make_unique<menu::Backdrop>(*_config);
    _screens = menu::makeScreens();
    _popups = menu::makePopups();
}

void Frontend::update(double dt) {
    if (!_backdrop) return;
    _backdrop->update(dt);
    if (_isOpen && _currentScreen) _currentScreen->update(dt);
    if (_currentPopup) _currentPopup->update(dt);
    // Repeated with each update, so that objects added to the display since then do not stay in
    // front of the menu.
    toFront();
}

// The order of the calls is the order of the layers: whatever is raised last ends up in front.
void Frontend::toFront() {
    if (_isOpen && _currentScreen) {
        _backdrop->toFront();
        _currentScreen->toFront();
    }
    if (_currentPopup) _currentPopup->toFront();
}

// A current popup that is not visible does not hold the pointer; the screen below has it then.
menu::Screen* Frontend::topScreen() const {
    if (_currentPopup && _currentPopup->isVisible()) return _currentPopup;
    return _isOpen ? _currentScreen : nullptr;
}

bool Frontend::input(const PointerInput& input) {
    menu::Screen* screen = topScreen();
    // The screen's own answer is dropped. What counts for the caller is that a screen or popup is
    // on top, even if it made no use of the input.
    if (screen) screen->input(input);
    return screen != nullptr;
}

void Frontend::toggle(bool noThumbnail) {
    if (!_backdrop) return;
    _isOpen ? play() : open(noThumbnail);
}

bool Frontend::goBack() {
    return _isOpen && _currentScreen && !_currentPopup && _currentScreen->goBack();
}

void Frontend::play() {
    _backdrop->destroyStage();
    zarn->startGame();
    // open() destroyed the stage, so one is loaded here, unless a stage already stands, which only
    // needs its blur taken off.
    if (Stage* stage = zarn->theatre().getCurrentStage()) {
        stage->effects().unblur();
    } else {
        zarn->theatre().loadFirstStage();
    }
    close();
    zarn->hud().show();
    zarn->hud().update(0);
    zarn->dispatch({ZarnEvent::Kind::FrontendClosed});
}

void Frontend::open(bool noThumbnail) {
    Theatre& theatre = zarn->theatre();
    // A change of stage that is still running is completed first, so that the current stage asked
    // for below is the settled one.
    theatre.finishStageChange();
    zarn->notifications().hide();
    zarn->flyers().hide();
    zarn->cinematic().stop({}, /*instant=*/true);
    zarn->audio().stop("credits");
    _isOpen = true;

    if (Stage* stage = theatre.getCurrentStage()) {
        if (_config->blurCurrentStage && !device().isConsole()) stage->effects().blur();
        // The slot's picture is taken from the stage, so this has to come before
        // destroyCurrentStage().
        if (!noThumbnail) takeSlotImage(*stage);
    }
    theatre.destroyCurrentStage();
    // The main menu saves the game as it shows.
    showScreen("mainMenu");
    offerFullScreen();
    zarn->dispatch({ZarnEvent::Kind::FrontendOpened});
}

// Only for a desktop game in a window, and not on macOS. The flag is set and saved before the
// popup shows, so the offer is not repeated even if the player quits without answering.
void Frontend::offerFullScreen() {
    const bool isInWindow = device().isDesktop() && !zarn->window().isFullScreen();
    if (!isInWindow || device().isOSX() || zarn->flags().isSet(fullScreenOffered)) return;
    zarn->flags().set(fullScreenOffered, true);
    zarn->save();
    showPopup("enableFullscreen");
}

void Frontend::close(bool keepStageHidden) {
    // _currentScreen is not cleared, so the next showScreen() hides this screen once more; hide()
    // must bear being called on a hidden screen.
    if (_currentScreen) _currentScreen->hide();
    if (_backdrop) _backdrop->hide();
    _isOpen = false;
    zarn->notifications().show();
    zarn->flyers().show();
    Stage* stage = zarn->theatre().getCurrentStage();
    if (stage && !keepStageHidden) stage->show();
    zarn->cinematic().stop({}, /*instant=*/true);
    zarn->input().enable();
    zarn->hud().markButtonAsEnabled("back");
}

void Frontend::showScreen(std::string_view name) {
    menu::Screen* screen = named(_screens, name);
    if (!screen) return;
    _backdrop->show();
    if (_currentScreen) _currentScreen->hide();
    // Set before show(), so that code run by the screen as it shows already finds it current and
    // the menu open.
    _currentScreen = screen;
    _isOpen = true;
    screen->show();
    toFront();
}

void Frontend::showPopup(std::string_view name, PopupCallback callback,
                         const PopupArguments& arguments) {
    menu::Popup* popup = named(_popups, name);
    if (!popup) return;
    // From here on input goes to the popup, so the screen would not see the release of a press
    // that began on it.
    if (_currentScreen) _currentScreen->dropPointer();
    hidePopup();
    _currentPopup = popup;
    popup->setCallback(std::move(callback));
    popup->show(arguments);
    toFront();
}

void Frontend::hidePopup() {
    // Cleared before hide(), so that anything called from there or from onPopupClose() finds no
    // popup, and a nested hidePopup() does nothing.
    menu::Popup* popup = std::exchange(_currentPopup, nullptr);
    if (!popup) return;
    popup->hide();
    if (_currentScreen) _currentScreen->onPopupClose();
}

std::optional<std::string> Frontend::getCurrentScreenName() const {
    return _isOpen && _currentScreen ? std::optional(_currentScreen->getName()) : std::nullopt;
}

std::optional<std::string> Frontend::getCurrentPopupName() const {
    return _currentPopup ? std::optional(_currentPopup->getName()) : std::nullopt;
}

Handle<engine::DisplayObject> Frontend::topLayer() const {
    const menu::Screen* screen = topScreen();
    return screen ? screen->getVisual() : Handle<engine::Group>();
}

} // namespace adventure
