#pragma once

#include "zarn/frontend/popup.h"

namespace adventure::menu {

/// Announces a location that has just been unlocked. A bar slides in with its picture and name, and
/// after a few seconds the picture flies into the HUD's map button, which ends the popup.
class NewLocation : public Popup {
public:
    NewLocation();

    bool input(const PointerInput&) override { return isVisible(); }

private:
    void onShow(const PopupArguments& arguments) override;
    void onHide() override;
    void onUpdate() override;

    void addPictures(const std::string& locationID);
    void slideIn();
    void flyToMapButton();

    Owned<engine::Shape> _stageImage;
    /// The copy that flies. It belongs to the HUD's group, so that it stays when the bar sinks.
    Owned<engine::Shape> _fakeStageImage;
    Owned<engine::Shape> _captionImage;
    Owned<engine::Shape> _starImage;
};

} // namespace adventure::menu
