#pragma once

#include "engine/display/display_object.h"
#include "zarn/pointer_input.h"

#include <map>
#include <string>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

/// The menus.
class Frontend {
public:
    void postInit() {}
    void update(double) {}
    bool input(const PointerInput&) { return _isOpen; }
    bool tap(const engine::TapEvent&) { return _isOpen; }

    bool isOpen() const { return _isOpen; }
    void showScreen(std::string_view) { _isOpen = true; }
    struct PopupParams {
        std::string location{};
    };
    void showPopup(std::string_view, Callback, const PopupParams&) {}
    void hidePopup() {}
    void toggle(bool noPicture = false);
    void close(bool keepStageHidden = false);
    std::optional<std::string> getCurrentScreenName() const {
        return _isOpen ? std::optional<std::string>("mainMenu") : std::nullopt;
    }
    std::optional<std::string> getCurrentPopupName() const { return {}; }
    /// The popup, or else the screen, that has the pointer; empty during play.
    Handle<engine::DisplayObject> topLayer() const { return {}; }

private:
    bool _isOpen = false;
};

} // namespace adventure
