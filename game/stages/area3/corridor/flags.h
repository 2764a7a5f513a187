#pragma once

#include "game/script.h"

namespace game::area3 {

/// The cogs have let the bunk-room door open.
constexpr Flag<bool> cogPuzzleComplete{"area3-corridor", "cogPuzzleComplete"};
/// The cryptex has let the bathroom door open.
constexpr Flag<bool> cryptexPuzzleComplete{"area3-corridor", "cryptexPuzzleComplete"};
/// The camera from the wardroom ceiling looks down on the mobile, and the monitor shows it.
constexpr Flag<bool> cameraPlaced{"area3-corridor", "cameraPlaced"};

} // namespace game::area3
