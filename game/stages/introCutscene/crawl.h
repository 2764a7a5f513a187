#pragma once

#include "game/stages/introCutscene/scene.h"

namespace game::intro {

/// The story so far: lines that gather one by one and go together, then two closing remarks.
class Crawl : public Scene {
private:
    static constexpr Duration fadeTime = 1s;
    static constexpr Duration initialDelay = 500ms;
    /// From the start of one line's fade to the start of the next.
    static constexpr Duration lineDelay = 4500ms;
    static constexpr Duration finalDelay = 3s;
    static constexpr double dyslexicSizeFactor = 0.75;

    void begin() override {
        Duration moment = initialDelay - lineDelay;
        for (Prop& line : props("text")) {
            makeRoomForFont(line.as<Label>());
            moment += lineDelay;
            fadeIn(line, moment);
        }
        moment += fadeTime + finalDelay;
        for (Prop& line : props("text")) fadeOut(line, moment);
        after(moment + fadeTime, [this] { close(); });
    }

    void close() {
        fadeIn(prop("storyA"), 1s);
        fadeIn(prop("storyB"), 4s);
        fadeOut(prop("storyA"), 8s);
        fadeOut(prop("storyB"), 8s);
        after(8s + fadeTime, [] { changeStage("introCutscene-video"); });
    }

    static void makeRoomForFont(Label& line) {
        if (!isSettingOn("accessibilityOpenDyslexicFontEnabled")) return;
        line.setSize(line.getSize() * dyslexicSizeFactor);
    }

    void fadeIn(Prop& text, Duration delay) {
        tween(text, {.time = fadeTime, .delay = delay, .alpha = 1});
    }

    void fadeOut(Prop& text, Duration delay) {
        tween(text, {.time = fadeTime, .delay = delay, .alpha = 0});
    }
};

} // namespace game::intro
