#pragma once

#include "game/stages/area2/ceiling/flags.h"

namespace game::area2 {

/// The security camera under the wardroom's ceiling, in the three views that show it: "ceiling"
/// from the floor, "camera" from below, and "bracket" close up, where its cable can be pulled out
/// and pushed back. A spanner on its nut takes it down for good.
class CameraViews : public StageScript {
public:
    enum class View { ceiling, camera, bracket };

    explicit CameraViews(View view) : _view(view) {}

    void onBuild() override {
        enterArea("area2", BackTo{_view == View::ceiling ? "area2" : "area2-ceiling"});
        if (_view != View::bracket) prop("cameraTaken").hide();
        if (isTaken()) {
            showTaken();
        } else if (_view == View::bracket) {
            prop("unplugged").setVisible(isSet(cameraUnplugged));
            prop("plug").setVerb(isSet(cameraUnplugged) ? "insert" : "remove");
            prop("taken").hide();
            prop("fanAnim").hide();
        } else {
            showCable();
        }
        // Only the close view reaches the plug.
        if (_view == View::bracket) onClick("plug", [this] { toggleCable(); });
    }

    bool onItemUse(std::string_view item, Prop& target, const PointerInput&) override {
        if (item != "spanner" || isTaken()) return false;
        if (!target.is("camera") && !(_view == View::bracket && target.is("nut"))) return false;
        play("area2-spanner", [this] { takeCamera(); });
        return true;
    }

private:
    static bool isTaken() { return hasPickedUp("cctvCamera"); }

    void showCable() {
        prop("cameraUnplugged").setVisible(isSet(cameraUnplugged));
        prop("cameraPluggedIn").setVisible(!isSet(cameraUnplugged));
    }

    /// The plug went with the camera, so there is nothing left to pull.
    void toggleCable() {
        if (isTaken()) return;
        const bool isOut = !isSet(cameraUnplugged);
        set(cameraUnplugged, isOut);
        play(isOut ? "area2-cameraUnplug" : "area2-cameraPlugIn");
        prop("unplugged").setVisible(isOut);
        prop("plug").setVerb(isOut ? "insert" : "remove");
    }

    void takeCamera() {
        drop("spanner");
        pickUp("cctvCamera");
        showTaken();
    }

    void showTaken() {
        Prop& bracket = prop("camera");
        bracket.setName("|camera bracket.|");
        bracket.setDescription(
            "|Stupid bracket. I\u2019m the only one allowed to hold a camera around here!|");
        if (_view != View::bracket) {
            prop("cameraPluggedIn").hide();
            prop("cameraUnplugged").hide();
            prop("cameraTaken").show();
            return;
        }
        prop("unplugged").hide();
        prop("nut").hide();
        prop("plug").hide();
        prop("taken").show();
        prop("fanAnim").show();
    }

    View _view;
};

} // namespace game::area2
