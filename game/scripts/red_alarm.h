#pragma once

#include "game/script.h"

namespace game {

/// A red lamp that flashes and sounds once a second, under the stage's "redLightOff" props. The
/// script's entry may give a `volume`.
class RedAlarm : public SharedScript {
public:
    void onBuild() override {
        _isLit = false;
        props("redLightOff").show();
    }

    // Frames are counted, not timed by the stage, so that the beat carries on from room to room.
    void onUpdate(double) override {
        if (++_frames % framesPerBeat != 0) return;
        _isLit = !_isLit;
        props("redLightOff").setVisible(!_isLit);
        if (_isLit) play("area0-alarm", {.volume = volume()});
    }

private:
    static constexpr int framesPerBeat = engine::ticksPerSecond / 2;
    static constexpr double defaultVolume = 0.75;

    double volume() const { return param("volume") ? param("volume").number() : defaultVolume; }

    long _frames = 0;
    bool _isLit = false;
};

} // namespace game
