#pragma once

#include "zarn/stage/script_registry.h"

namespace game::frontend {

/// The scripts of the menu's backdrops.
void addScripts(adventure::ScriptRegistry& scripts);

} // namespace game::frontend
