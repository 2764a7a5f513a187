#pragma once

#include "game/script.h"

namespace game::area4 {

/// The lid has heard the call, and let Ossel go.
constexpr Flag<bool> jarOpen{"area4-alien", "jarOpen"};

} // namespace game::area4
