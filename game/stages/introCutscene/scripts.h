/*
 * Declares the function that registers the intro's stage scripts.
 */
#pragma once

#include "zarn/stage/script_registry.h"

namespace game::intro {

void addScripts(adventure::ScriptRegistry& scripts);

} // namespace game::intro
