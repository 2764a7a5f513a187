#pragma once

#include "game/script.h"

#include <optional>

namespace game::area4 {

/// The sonar. Each button sends one pulse, whose echo shows for a few seconds and fades; pressing
/// the lit button again switches the screen off. Nothing here is judged or kept.
class Radar : public StageScript {
public:
    void onBuild() override {
        enterArea("area4", BackTo{"area4-controlPanels"});
        props("button").setLit(false);
        onPress("button", [this](Prop& button) { press(button); });
        onClick("button", [this](Prop& button) { release(button); });
    }

private:
    static constexpr double dark = 0.01;
    static constexpr double pulseAlpha = 0.35;
    /// How long an echo stays up once the ring has gone out, long enough to be read.
    static constexpr Duration echoHeld = 3000ms;

    std::optional<int> _currentButton;
    Prop* _lastButton = nullptr;
    Prop* _currentClue = nullptr;

    void press(Prop& button) {
        if (_lastButton) _lastButton->setLit(false);
        if (_currentClue) _currentClue->setLit(false);
        prop("pulse").setLit(false);
        cancelPulse();
        cancelTween("radarButton");
        button.setLit(true);
    }

    void release(Prop& button) {
        play("generic-buttonOut");
        if (_currentButton == button.index()) {
            _currentButton.reset();
            button.setLit(false);
        } else {
            _currentButton = button.index();
            button.setLit(true);
        }
        cancelPulse();
        if (_currentButton) showPulse(*_currentButton);
        _lastButton = &button;
        tween(button, {.time = 500ms, .delay = 2000ms, .alpha = dark}, "radarButton");
    }

    void cancelPulse() const {
        cancelTimer("pong");
        cancelTween("pulse");
        cancelTween("clue");
    }

    /// Ping at once and pong half a second later; the ring spreads for a second and a half while
    /// the echo comes up, and the echo stays a few seconds more before it fades.
    void showPulse(int index) {
        const PropList clues = props("clue");
        if (index < 1 || index > clues.size()) return;
        Prop& clue = clues[index - 1];
        _currentClue = &clue;
        clue.setLit(false);
        Prop& pulse = prop("pulse");
        pulse.getVisual()->xScale = pulse.getVisual()->yScale = 0.01;
        // Faint, so that the spreading ring is not taken for an echo of its own.
        pulse.setAlpha(pulseAlpha);
        play("area4-sonarPing");
        tween(pulse,
              {.time = 1500ms,
               .xScale = 1,
               .yScale = 1,
               .alpha = dark,
               .onComplete =
                   [this, &clue] {
                       cancelTween("pulse");
                       cancelTween("clue");
                       tween(clue, {.time = 1000ms, .delay = echoHeld, .alpha = dark}, "clue");
                   }},
              "pulse");
        tween(clue, {.time = 500ms, .delay = 500ms, .alpha = 1}, "clue");
        after(500ms, "pong", [] { play("area4-sonarPong"); });
    }
};

} // namespace game::area4
