#pragma once

#include "game/script.h"

namespace game {

/// The diving suit, which is worn from the moment it is found.
class DivingSuit : public SharedScript {
public:
    bool isWearingSuit() const { return hasPickedUp("divingSuit"); }
    /// The ending asks for this, but the suit stays on.
    void takeOff() {}
};

} // namespace game
