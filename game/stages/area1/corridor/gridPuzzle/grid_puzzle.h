#pragma once

#include "game/stages/area1/corridor/close_up.h"
#include "game/stages/area1/corridor/flags.h"

#include <vector>

namespace game::area1 {

/// The stores panel: a grid of lamps, each lit or put out by a press. It opens when just the lamps
/// that Aune pressed are lit, as the security film shows them in the mirror.
class GridPuzzle : public CorridorCloseUp {
public:
    void onBuild() override {
        enterFromCorridor();
        const int cells = props("glow").size();
        _lit = get(currentSequence);
        _lit.resize(cells, false);
        set(currentSequence, _lit);
        showLamps();
        onClick("glow", [this](const Prop& lamp) {
            if (!isSet(gridUnlocked)) press(lamp.index());
        });
    }

private:
    static constexpr Flag<std::vector<bool>> currentSequence{"area1-corridor-gridPuzzle",
                                                             "currentSequence"};
    /// By rows from the top: # . . # . / . . # . # / . # . . # / # . . # . / # . . # .
    static constexpr std::array rightLamps{1, 4, 8, 10, 12, 15, 16, 19, 21, 24};

    static std::vector<bool> target(std::size_t cells) {
        std::vector<bool> lit(cells, false);
        for (const int lamp : rightLamps) {
            if (lamp <= static_cast<int>(cells)) lit[lamp - 1] = true;
        }
        return lit;
    }

    void press(int lamp) {
        if (lamp < 1 || lamp > static_cast<int>(_lit.size())) return;
        _lit[lamp - 1] = !_lit[lamp - 1];
        set(currentSequence, _lit);
        play("generic-beep");
        showLamps();
        if (_lit != target(_lit.size())) return;
        set(gridUnlocked);
        succeed({.sound = "generic-accessGranted", .then = [this] {
                     after(500ms, [] {
                         changeStage("area1-corridor-gridPuzzle-open");
                         play("generic-keyHatchOpen");
                     });
                 }});
    }

    void showLamps() {
        for (Prop& lamp : props("glow")) {
            const int cell = lamp.index();
            lamp.setLit(cell >= 1 && cell <= static_cast<int>(_lit.size()) && _lit[cell - 1]);
        }
    }

    std::vector<bool> _lit;
};

/// The stores panel swung open on its shelf, and the two disks that were all it kept.
class OpenGridPuzzle : public CorridorCloseUp {
public:
    void onBuild() override {
        enterFromCorridor();
        prop("disks").setVisible(!hasPickedUp("disk2"));
        onClick("disks", [this] { takeDisks("disk2", "disk4"); });
    }
};

} // namespace game::area1
