#pragma once

#include "game/scripts/tamsel.h"

namespace game {

/// The script of a stage where something is solved. The stage must list "tamsel" too.
class Puzzle : public StageScript {
protected:
    struct Success {
        Duration delay = 500ms;
        std::string_view sound{};
        /// Whatever else happens along with the sound.
        Callback then{};
        /// The stage that the player is taken to, if any, and how long after the sound.
        std::string_view leaveFor{};
        Duration leaveAfter{};
    };

    /// After a beat, Tamsel is pleased and the lock gives way. Set the puzzle's flags first: a
    /// player who leaves at once misses all of this.
    void succeed(const Success& success) {
        after(success.delay, [this, success] {
            script<Tamsel>().solvePuzzle();
            if (!success.sound.empty()) play(success.sound);
            if (success.then) success.then();
            if (success.leaveFor.empty()) return;
            after(success.leaveAfter, [name = success.leaveFor] { changeStage(name); });
        });
    }
};

} // namespace game
