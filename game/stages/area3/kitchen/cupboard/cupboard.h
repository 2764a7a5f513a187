#pragma once

#include "game/scripts/puzzle.h"
#include "game/stages/area3/kitchen/cupboard/flags.h"

namespace game::area3 {

/// The galley's wall cupboard, locked by ten switches under ten foods. The one pot that everybody
/// will eat opens it.
class Cupboard : public Puzzle {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3-kitchen"});
        const Switches switches = get(currentSequence);
        for (Prop& lever : props("switch")) lever.setLit(isOn(switches, lever.index()));
        onClick("switch", [this](Prop& lever) {
            if (!isSet(cupboardUnlocked)) flip(lever);
        });
    }

private:
    /// Bread, carrot, potato and onion: all that nobody refuses, once the note has had its say.
    static constexpr Switches pot{false, true, false, false, true, false, true, false, false, true};

    static bool isOn(const Switches& switches, int index) {
        return index >= 1 && index <= static_cast<int>(switches.size()) &&
               switches[static_cast<std::size_t>(index - 1)];
    }

    void flip(Prop& lever) {
        const int index = lever.index();
        if (index < 1 || index > static_cast<int>(pot.size())) return;
        lever.setLit(!lever.isLit());
        change(currentSequence, [&](Switches& switches) {
            switches[static_cast<std::size_t>(index - 1)] = lever.isLit();
        });
        play("generic-buttonOut");
        if (get(currentSequence) == pot) open();
    }

    void open() {
        set(cupboardUnlocked);
        succeed({.sound = "generic-doorUnlock", .then = [this] {
                     after(500ms, [] {
                         play("area1-cabinetOpen");
                         changeStage("area3-kitchen-cupboard-open");
                     });
                 }});
    }
};

} // namespace game::area3
