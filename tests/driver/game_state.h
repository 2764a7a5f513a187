#pragma once

#include "engine/base/json_fwd.h"

#include <optional>
#include <string>

namespace test {

/// The current stage, as in "area1-corridor-keypad".
std::optional<std::string> currentStageName();

/// Whether the player has the game: input is on, and no change, title card or cut scene runs.
bool isSettled();

/// What the driver's `state` command prints.
engine::Json gameState();

} // namespace test
