#pragma once

#include "zarn/stage/script_registry.h"

namespace game::area4 {

void addScripts(adventure::ScriptRegistry& scripts);
/// The charger, where the game ends.
void addEndingScripts(adventure::ScriptRegistry& scripts);

} // namespace game::area4
