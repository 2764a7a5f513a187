#pragma once

#include "game/script.h"

namespace game::area3 {

/// The token is in the cabinet, so a press on it starts the game. The room shows it too.
constexpr Flag<bool> tokenInserted{"area3", "tokenInserted"};
/// The wall has been cleared once, and the prize waits in the hatch until it is taken.
constexpr Flag<bool> arcadeComplete{"area3-arcadeCabinet", "arcadeComplete"};

} // namespace game::area3
