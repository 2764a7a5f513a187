#pragma once

#include "zarn/stage/script_registry.h"

namespace game::area1 {

/// Registers the scripts of the corridor between Operations and the wardroom, and its close-ups.
void addCorridorScripts(adventure::ScriptRegistry& scripts);

} // namespace game::area1
