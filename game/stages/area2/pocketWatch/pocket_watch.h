#pragma once

#include "game/stages/area2/lamp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::area2 {

/// Lusk's pocket watch, whose hands can be dragged round the dial or tapped on by a notch. They
/// keep where they were left. Nothing checks the time: the loops at their tips frame the digits.
class PocketWatch : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2"});
        for (Prop& hand : props("hand")) {
            const int stored = get(rotationOf(hand), randomInRange(0, 360));
            hand.setRotation(stored % 360);
            snap(hand, 0);
        }
        jitterLamp(stage());
    }

    void onPropTouch(Prop& prop, const PointerInput& input) override {
        if (!prop.is("hand") || (_held && _held != &prop)) return;
        _held = &prop;
        const double angle = touchAngle(prop, input.position);
        if (input.isPress()) {
            _isHolding = true;
            _grip = angle - prop.getRotation();
            _startRotation = prop.getRotation();
            stage().setFocus(prop);
        } else if (input.isHeld() && _isHolding) {
            double rotation = angle - _grip;
            if (rotation != _startRotation) _hasMoved = true;
            if (rotation > 360) rotation -= 360;
            if (rotation < 0) rotation += 360;
            prop.setRotation(rotation);
            snap(prop, 0);
        } else if (_isHolding && !input.isHover()) {
            letGo(prop);
        }
    }

private:
    static constexpr double bigNotch = 6;
    static constexpr double smallNotch = 30;

    static Flag<int> rotationOf(const Prop& hand) {
        const bool isBig = hand.property("size") == "big";
        return Flag<int>{"area2-pocketWatch", isBig ? "handbigRotation" : "handsmallRotation"}
            .within(0, 359);
    }

    /// Puts the hand on its nearest notch, or with `step` 1 on the next one clockwise. A hand
    /// between the last notch and 12 o'clock stays on the last.
    static void snap(Prop& hand, int step) {
        const double notch = hand.property("size") == "big" ? bigNotch : smallNotch;
        const int count = static_cast<int>(360 / notch);
        // A tie goes to the earlier notch.
        const int nearest =
            std::min(static_cast<int>(std::ceil(hand.getRotation() / notch - 0.5)), count - 1);
        const int chosen = (nearest + step) % count;
        hand.setRotation(chosen * notch);
        set(rotationOf(hand), static_cast<int>(chosen * notch));
    }

    /// Clockwise from straight up, from 0 to 360.
    static double touchAngle(const Prop& hand, Point touch) {
        const Point centre = hand.getPosition();
        const double degrees =
            std::atan2(touch.x - centre.x, centre.y - touch.y) * 180 / std::numbers::pi;
        return degrees < 0 ? degrees + 360 : degrees;
    }

    void letGo(Prop& hand) {
        _isHolding = false;
        stage().clearFocus();
        snap(hand, _hasMoved ? 0 : 1);
        play("generic-mouseClick");
        _hasMoved = false;
        // No other hand can be taken until this one has quite gone.
        after(10ms, [this] { _held = nullptr; });
    }

    const Prop* _held = nullptr;
    bool _isHolding = false;
    bool _hasMoved = false;
    double _grip = 0;
    double _startRotation = 0;
};

} // namespace game::area2
