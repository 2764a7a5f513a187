/*
 * Declares the function that registers the area5 stage scripts.
 */
#pragma once

#include "zarn/stage/script_registry.h"

namespace game::area5 {

void addScripts(adventure::ScriptRegistry& scripts);

} // namespace game::area5
