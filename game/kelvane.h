#pragma once

#include "engine/system/application.h"
#include "zarn/stage/script_registry.h"

namespace game {

/// What the game tells the platform about itself.
engine::Application application();

/// Every script of the game, under its module path.
adventure::ScriptRegistry scripts();

} // namespace game
