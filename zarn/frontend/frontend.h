#pragma once

#include "engine/display/display_object.h"
#include "zarn/frontend/popup_call.h"
#include "zarn/pointer_input.h"

#include <vector>

namespace adventure {

namespace menu {
class Backdrop;
class Popup;
class Screen;
struct FrontendConfig;
} // namespace menu

/// The menus. Opening them puts the game's stage away and closing them builds it anew. One screen
/// shows at a time, and at most one popup, which can also stand over the game; whichever is on top
/// takes all pointer input.
class Frontend {
public:
    Frontend();
    ~Frontend();
    void postInit();
    void update(double dt);
    bool input(const PointerInput& input);
    bool tap(const engine::TapEvent&) const { return static_cast<bool>(topLayer()); }
    void toFront();

    bool isOpen() const { return _isOpen; }
    /// Opens the menu, or closes it and starts or resumes play.
    void toggle(bool noThumbnail = false);
    /// Leaves a page of the menu for the main menu, as its Back button does. False, and nothing
    /// done, on the main menu, under a popup or with the menu closed.
    bool goBack();
    /// Takes the menu away without loading anything. A popup stays.
    void close(bool keepStageHidden = false);

    /// "mainMenu", "loadGame", "settings", "credits" or "controls".
    void showScreen(std::string_view name);
    /// The names are in "popups/popups.cpp". Any popup that is showing gives way.
    void showPopup(std::string_view name, PopupCallback callback = {},
                   const PopupArguments& arguments = {});
    void hidePopup();

    /// The screen shown last, even when the menu has closed since.
    menu::Screen* getCurrentScreen() const { return _currentScreen; }
    menu::Popup* getCurrentPopup() const { return _currentPopup; }
    /// Nothing while the menu is closed.
    std::optional<std::string> getCurrentScreenName() const;
    std::optional<std::string> getCurrentPopupName() const;
    /// The popup, or else the screen, that has the pointer; empty during play.
    Handle<engine::DisplayObject> topLayer() const;

    const menu::FrontendConfig& config() const { return *_config; }

    void startAdjustingVolume() { _isVolumeBeingAdjusted = true; }
    void stopAdjustingVolume() { _isVolumeBeingAdjusted = false; }
    bool isVolumeBeingAdjusted() const { return _isVolumeBeingAdjusted; }

private:
    void open(bool noThumbnail);
    void play();
    void offerFullScreen();
    menu::Screen* topScreen() const;

    std::unique_ptr<const menu::FrontendConfig> _config;
    std::unique_ptr<menu::Backdrop> _backdrop;
    std::vector<std::unique_ptr<menu::Screen>> _screens;
    std::vector<std::unique_ptr<menu::Popup>> _popups;
    menu::Screen* _currentScreen = nullptr;
    menu::Popup* _currentPopup = nullptr;
    bool _isOpen = false;
    bool _isVolumeBeingAdjusted = false;
};

} // namespace adventure
