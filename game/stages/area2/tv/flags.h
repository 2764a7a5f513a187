#pragma once

#include "game/script.h"

namespace game::area2 {

/// The security tape is in the recorder, and plays for ever.
constexpr Flag<bool> clueRevealed{"area2-tv", "clueRevealed"};

} // namespace game::area2
