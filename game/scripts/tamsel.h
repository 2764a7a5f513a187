#pragma once

#include "game/scripts/timed_captions.h"

#include <set>

namespace game {

/// The player character's voice. A line is the sound "tamsel-" and its ID, and it ends two seconds
/// after that sound does. Nothing is said while the menu is open.
class Tamsel : public SharedScript {
public:
    struct Delivery {
        /// An ordinary line is said once in a game, and locks the player out until it ends. A
        /// forced one is said every time, and leaves the player free.
        bool force = false;
        /// For the end of the line; not called if it was not said, or the stage has been left.
        Callback onDone{};
    };

    void sayLine(std::string_view id, Delivery delivery);
    void sayLine(std::string_view id) { sayLine(id, {}); }
    bool hasLineBeenSaid(std::string_view id) const;

    void getHurt();
    /// Says something pleased a moment from now, even if the stage changes first.
    void solvePuzzle();

private:
    static constexpr Flag<std::set<std::string>> saidLines{"tamslLines"};

    void speak(const std::string& sound, Delivery delivery);
    void exclaim(std::string_view kind, int choices);

    TimedCaptions _captions;
    Owner _pendingSuccess;
};

} // namespace game
