#pragma once

#include "engine/display/group.h"
#include "zarn/pointer_input.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Pondrel {
struct ButtonEvent;
}

namespace adventure {

class HudButtons;
class HudLabels;
struct ZarnEvent;

/// The buttons laid over the stage during play, and the unseen strip along the bottom of the screen
/// that leads back to the previous stage.
///
/// The buttons are named "camera", "photoAlbum-closed", "photoAlbum-open", "locations", "hints",
/// "menu", "back", "inventory-closed", "inventory-open" and "reset".
class Hud {
public:
    Hud();
    ~Hud();
    /// Builds the buttons and the labels.
    void postInit();
    /// Builds everything afresh from the player's settings, and leaves it hidden.
    void reload();
    void reset() { _hiddenStages = _config.hiddenInStages; }
    void update(double dt);

    bool input(const PointerInput& input);
    void button(const Pondrel::ButtonEvent& event);
    /// Does what the button does. "inventory" and "photoAlbum" stand for either of their pair.
    void pressButton(std::string_view name);

    /// Refused under the menu, in immersive and trailer mode, and in the hidden stages.
    void show();
    void hide();
    bool isVisible() const { return _visual->isVisible; }
    void toFront();
    void fadeIn();
    void fadeOut();

    Handle<engine::Group> getVisual() const { return _visual; }
    const std::string& getTheme() const { return _config.theme; }
    /// Empty until the buttons are built.
    Handle<engine::DisplayObject> getButton(std::string_view name) const;
    std::map<std::string, Handle<engine::DisplayObject>> getButtons() const;
    /// Makes every button a point of interest of the section, as "hud-" and its name.
    void registerPointsOfInterest(std::string_view section) const;

    bool inputOverButton() const { return _inputOverButton; }
    /// Whether it is shown or not.
    bool isPositionOverBackButton(Point point) const;
    /// Whether a click here would be taken before it reached the stage.
    bool covers(Point point) const;
    Bounds previousStageZone() const { return _previousStageZone->contentBounds(); }

    // Marks last until the next stage is loaded.
    void markButtonAsHidden(const std::string& name) { _hiddenButtons.insert(name); }
    void markButtonAsUnhidden(const std::string& name) { _hiddenButtons.erase(name); }
    void markButtonAsDisabled(const std::string& name) { _disabledButtons.insert(name); }
    void markButtonAsEnabled(const std::string& name) { _disabledButtons.erase(name); }
    bool isButtonMarkedAsDisabled(const std::string& name) const {
        return _disabledButtons.contains(name);
    }

    bool shouldBeHiddenInCurrentStage() const;
    /// Takes a stage's ID or its name.
    bool shouldBeHiddenInStage(std::string_view stage) const;
    void addStageToHiddenList(const std::string& name);
    void removeStageFromHiddenList(const std::string& name) { std::erase(_hiddenStages, name); }
    void clearAllStagesFromHiddenList() { _hiddenStages.clear(); }

    void hideBuildLabel();
    void showBuildLabel();

private:
    struct Config {
        /// In fractions of the screen.
        Size previousStageZone{1, 0};
        std::vector<std::string> hiddenInStages{};
        std::string theme = "vorlix";
    };

    static Config loadConfig();
    void createVisual();
    void onZarn(const ZarnEvent& event);
    bool mayShow() const;
    void followPointerWithFade();
    bool offerToButtons(const PointerInput& input);
    bool isInLiveBackZone(Point point) const;

    Config _config;
    std::vector<std::string> _hiddenStages;
    std::set<std::string> _hiddenButtons;
    std::set<std::string> _disabledButtons;

    Owned<engine::Group> _visual;
    Handle<engine::DisplayObject> _previousStageZone;
    std::unique_ptr<HudButtons> _buttons;
    std::unique_ptr<HudLabels> _labels;

    bool _inputOverButton = false;
    bool _inputInMainArea = false;
    /// Set while a photo is being taken, when `show` and `hide` only decide what follows it.
    std::optional<bool> _isShownAfterPhoto;
    Owner _owner;
};

} // namespace adventure
