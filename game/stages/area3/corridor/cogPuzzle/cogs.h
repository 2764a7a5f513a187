#pragma once

#include "engine/display/display.h"
#include "game/scripts/puzzle.h"
#include "game/stages/area3/corridor/flags.h"
#include "zarn/libs/pondrel.h"

#include <algorithm>
#include <array>
#include <deque>

namespace game::area3 {

/// The bunk-room door's lock: six brass buttons, a train of cogs and three floats in slots. Each
/// button sets the floats to a shape of its own; the six shapes of Farrow's mobile, in the order of
/// its frames, open the door.
class CogLock : public Puzzle {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3-corridor"});
        auto& cogs = prop<Animation>("anim");
        cogs.onEnded([this, &cogs] { settle(cogs); });
        cogs.stop();
        props("button").setLit(false);
        onClick("button", [this](Prop& button) {
            if (_lit || isSet(cogPuzzleComplete)) return;
            press(button);
        });
    }

private:
    using Shape = std::array<double, 3>;
    /// Where each button sends the three floats, from the middle of the slots, down being positive.
    static constexpr std::array<Shape, 6> shapes{{{-100, -37, 70},
                                                  {-55, -100, 35},
                                                  {-55, -37, 35},
                                                  {-11, 70, -11},
                                                  {-11, -37, -11},
                                                  {-11, -11, -11}}};
    /// The buttons whose shapes the mobile's six frames show, in the frames' order.
    static constexpr std::array<int, 6> order{4, 2, 6, 1, 5, 3};

    void press(Prop& button) {
        const int number = button.index();
        if (number < 1 || number > static_cast<int>(shapes.size())) return;
        play("generic-beep");
        play("area3-gears");
        _lit = &button;
        button.setLit(true);
        _presses.push_back(number);
        if (_presses.size() > order.size()) _presses.pop_front();

        const Shape& shape = shapes[static_cast<std::size_t>(number - 1)];
        const double middle = Pondrel::display().screen().centre().y;
        int place = 0;
        for (Prop& slider : props("slider")) {
            if (place >= static_cast<int>(shape.size())) break;
            tween(slider, {.time = 1500ms,
                           .easing = Easing::InOutQuad,
                           .y = middle + shape[static_cast<std::size_t>(place++)]});
        }
        prop<Animation>("anim").resume();
    }

    /// The cogs come to rest, ready to turn the other way at the next press.
    void settle(Animation& cogs) {
        stopSound("area3-gears");
        play("generic-metalPlace");
        if (_lit != nullptr) _lit->setLit(false);
        _lit = nullptr;
        cogs.stop();
        if (cogs.getDirection() == 1) {
            cogs.setDirection(-1);
            cogs.setFrame(cogs.countFrames());
        } else {
            cogs.setDirection(1);
            cogs.setFrame(1);
        }
        if (std::ranges::equal(_presses, order)) open();
    }

    void open() {
        set(cogPuzzleComplete);
        after(500ms, [] { play("generic-doorUnlock"); });
        succeed({.delay = 1000ms, .sound = "generic-doorOpen", .leaveFor = "area3-corridor"});
    }

    Prop* _lit = nullptr;
    std::deque<int> _presses;
};

} // namespace game::area3
