#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/area4/flags.h"
#include "zarn/libs/maths/maths.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace game::area4 {

/// Aune's sea chest. Each of the eight sliders on its lid goes in once; when all eight are in, the
/// lid opens if they went in the right order, and otherwise every slider springs back out.
class SeaChest : public StageScript {
public:
    /// WARM TOES, read off the crossword's ringed squares and found on the sliders' letters.
    static constexpr std::array<int, 8> order{5, 2, 8, 7, 1, 4, 6, 3};

    void onBuild() override {
        enterArea("area4", BackTo{"area4"});
        onClick("slider", [this](Prop& slider) { push(slider); });
    }

private:
    static constexpr double travel = 57;
    static constexpr Duration slide = 300ms;
    static constexpr Duration springBack = 250ms;

    struct Slider {
        /// Where the stage's data put it, kept from its first push.
        std::optional<Point> start{};
        bool isSliding = false;
        bool isIn = false;
    };

    std::map<int, Slider> _sliders;
    std::vector<int> _pushed;

    void push(Prop& prop) {
        Slider& slider = _sliders[prop.index()];
        if (slider.isSliding || slider.isIn || isSet(boxOpen)) return;
        if (!slider.start) slider.start = prop.getPosition();
        slider.isSliding = true;
        const Point end =
            prop.getPosition() + Pondrel::Maths::vectorFromAngle(prop.getRotation()) * travel;
        tween(prop, {.time = slide,
                     .easing = Easing::InOutQuad,
                     .x = end.x,
                     .y = end.y,
                     .onComplete = [this, &prop] { settle(prop); }});
    }

    void settle(Prop& prop) {
        Slider& slider = _sliders[prop.index()];
        slider.isSliding = false;
        slider.isIn = true;
        _pushed.push_back(prop.index());
        play("generic-woodPlace");
        if (_pushed.size() < order.size()) return;
        if (std::ranges::equal(_pushed, order)) return open();
        springAllBack();
    }

    void springAllBack() {
        _pushed.clear();
        for (auto& [index, slider] : _sliders) slider.isSliding = true;
        bool isFirst = true;
        for (Prop& prop : props("slider")) {
            const Point start = _sliders[prop.index()].start.value_or(prop.getPosition());
            Callback done{};
            if (std::exchange(isFirst, false)) done = [this] { backInPlace(); };
            tween(prop, {.time = slide,
                         .delay = springBack,
                         .easing = Easing::InOutQuad,
                         .x = start.x,
                         .y = start.y,
                         .onComplete = done});
        }
    }

    void backInPlace() {
        for (auto& [index, slider] : _sliders) slider.isSliding = slider.isIn = false;
        play("generic-woodPlace");
    }

    void open() {
        set(boxOpen);
        after(500ms, [this] {
            play("generic-keyHatchOpen");
            after(500ms, [this] {
                script<Tamsel>().solvePuzzle();
                changeStage("area4-sliderPuzzle-open");
                play("area4-sliderBoxOpen");
            });
        });
    }
};

} // namespace game::area4
