/*
 * Plays the intro's film with a quiet soundtrack and a voice, then changes to the newChapter
 * stage. The begin step loads the film and sets timers that roll it after two seconds and speak
 * after four. The film's Ended phase calls finish, which leaves the stage.
 */
#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/introCutscene/scene.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/device/device.h"

namespace game::intro {

/// The film of the diving bell's descent, which leads to the prologue's title card.
class Descent : public Scene {
public:
    // A stage torn down before the film ends never reaches finish, so the film and soundtrack are
    // stopped here too.
    void onDestroy() override {
        film().stop();
        stopSound("introCutscene-audio");
    }

private:
    static constexpr double scaleOnWindows = 0.85;
    static constexpr double soundtrackVolume = 0.15;

    Video& film() { return prop<Video>("video"); }

    void begin() override {
        film().load();
        if (Pondrel::device().isWindows()) film().getVisual()->setScale(scaleOnWindows);
        after(1ms, [] {
            zarn->frontend().close();
            zarn->hud().hide();
        });
        after(2s, [this] { roll(); });
        after(4s, [this] { speak(); });
    }

    void roll() {
        play("introCutscene-audio", {.volume = soundtrackVolume});
        film().setListener([this](Video::Phase phase) {
            if (phase == Video::Phase::Ended) finish();
        });
        film().play();
    }

    void speak() {
        const auto& device = Pondrel::device();
        if (device.isMobile() || device.isOSX() || device.isNintendoSwitch()) {
            play("introCutscene-voice");
        } else {
            script<Tamsel>().sayLine("tamselIntroV3");
        }
    }

    void finish() {
        // The exchange returns the old flag, so a second Ended phase stops here and cannot
        // schedule another stage change.
        if (std::exchange(_isFinished, true)) return;
        zarn->cinematic().stop({}, /*instant=*/true);
        zarn->hud().hide();
        stopSound("introCutscene-audio");
        after(1s, [] { changeStage("newChapter"); });
    }

    bool _isFinished = false;
};

} // namespace game::intro
