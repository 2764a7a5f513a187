#pragma once

#include "game/script.h"

namespace game::area5 {

/// Ossel has gone home through the iris, which stands open from then on. Only the end of his
/// scene sets it, so a game left before then sees it all again.
constexpr Flag<bool> seenIntroAnim{"area5-shipEntrance", "seenIntroAnim"};

} // namespace game::area5
