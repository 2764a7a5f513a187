#pragma once

#include "game/scripts/tamsel.h"
#include "zarn/frontend/frontend.h"
#include "zarn/inventory/inventory.h"
#include "zarn/notifications/notifications.h"

namespace game::area0 {

/// The first moments of play: the offer of a tutorial, Tamsel's first words, and her camera. It
/// starts again at every build of the lobby until she has the camera.
class Opening : public StageScript {
public:
    void onBuild() override {
        if (hasPickedUp(camera)) return;
        after(1ms, closeMenu);
        offerTutorial();
    }

    void onUpdate(double) override {
        // Only one popup shows at a time, so another may have taken the question's place.
        if (_isAwaitingAnswer && !zarn->frontend().getCurrentPopupName()) offerTutorial();
    }

    void onDestroy() override {
        if (zarn->frontend().getCurrentPopupName() == question) zarn->frontend().hidePopup();
    }

private:
    static constexpr std::string_view camera = "cameraAndPhotoAlbum";
    static constexpr std::string_view question = "enableTutorial";
    static constexpr std::string_view firstWords = "tamselArea0";
    static constexpr Flag<bool> showTutorial{"game-showTutorial"};

    static void closeMenu() {
        if (zarn->frontend().isOpen()) zarn->frontend().toggle();
    }

    void offerTutorial() {
        _isAwaitingAnswer = true;
        zarn->frontend().showPopup(question, stage().owner().guard([this](int) { arrive(); }));
    }

    void arrive() {
        _isAwaitingAnswer = false;
        auto& tamsel = script<Tamsel>();
        if (tamsel.hasLineBeenSaid(firstWords)) {
            handOverCamera();
        } else {
            tamsel.sayLine(firstWords, {.onDone = handOverCamera});
        }
    }

    static void handOverCamera() {
        if (isSettingOn("tutorialEnabled")) {
            zarn->notifications().setUpCameraTutorial();
            set(showTutorial);
        }
        zarn->inventory().pickupItem(camera, {.silent = true});
    }

    bool _isAwaitingAnswer = false;
};

} // namespace game::area0
