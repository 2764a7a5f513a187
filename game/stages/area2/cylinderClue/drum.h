#pragma once

#include "game/stages/area2/cylinderClue/flags.h"

#include <algorithm>
#include <array>

namespace game::area2 {

/// The reminder drum: each press of its button turns it from one end of its travel to the other,
/// showing each of its eight faces in the frame for two seconds, with a beep as it comes to rest.
/// The reading mask from the lobby, laid over the frame, picks out what matters on each face.
class Drum : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2"});
        Animation& drum = prop<Animation>("anim");
        drum.setListener([this](const Animation::Report& report) {
            if (report.phase == Animation::Report::Phase::FrameChange) arrive(report.frame);
        });
        drum.stop();
        drum.setFrame(1, true);
        prop("paper").setVisible(isSet(paperPlaced));
        lightWhileHeld("button");
        onPress("button", [] { play("generic-buttonIn"); });
        onClick("button", [this] { start(); });
    }

    void onUpdate(double) override { prop<Animation>("anim").setDirection(_direction); }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "paper") return false;
        play("generic-paper");
        prop("paper").show();
        set(paperPlaced);
        drop("paper");
        return true;
    }

private:
    static constexpr int lastFrame = 51;
    static constexpr std::array stops{8, 15, 22, 29, 36, 43};
    static constexpr Duration pause = 2s;
    static constexpr std::string_view pauseTimer = "slider";

    void start() {
        if (_isRunning) return;
        _isRunning = true;
        prop<Animation>("anim").resume();
        play("generic-buttonIn");
    }

    void arrive(int frame) {
        Animation& drum = prop<Animation>("anim");
        const bool isAtEnd = _direction == Animation::forwards ? frame == lastFrame : frame == 1;
        if (isAtEnd) {
            drum.stop();
            cancelTimer(pauseTimer);
            _isRunning = false;
            _direction = -_direction;
            beep();
        } else if (std::ranges::find(stops, frame) != stops.end()) {
            drum.stop();
            beep();
            after(pause, std::string(pauseTimer), [this] { prop<Animation>("anim").resume(); });
        }
    }

    /// The drum comes to rest silently the first time after the stage is entered.
    void beep() {
        if (!_isFirstStop) play("generic-beep");
        _isFirstStop = false;
    }

    int _direction = Animation::forwards;
    bool _isRunning = false;
    bool _isFirstStop = true;
};

} // namespace game::area2
