#pragma once

#include "game/script.h"

namespace game::area2 {

/// The camera's cable has been pulled out of its socket.
constexpr Flag<bool> cameraUnplugged{"area2-ceiling", "cameraUnplugged"};

} // namespace game::area2
