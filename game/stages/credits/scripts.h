/*
 * Declares the function that registers the credits stage's script.
 */
#pragma once

#include "zarn/stage/script_registry.h"

namespace game::credits {

void addScripts(adventure::ScriptRegistry& scripts);

} // namespace game::credits
