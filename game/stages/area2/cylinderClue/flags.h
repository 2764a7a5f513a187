#pragma once

#include "game/script.h"

namespace game::area2 {

/// The reading mask from the lobby lies over the drum's frame, for good.
constexpr Flag<bool> paperPlaced{"area2-cylinderClue", "paperPlaced"};

} // namespace game::area2
