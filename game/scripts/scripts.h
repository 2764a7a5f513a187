/*
 * Declares the single call that registers the scripts stages share.
 */
#pragma once

#include "zarn/stage/script_registry.h"

namespace game {

void addSharedScripts(adventure::ScriptRegistry& scripts);

} // namespace game
