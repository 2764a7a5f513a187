#pragma once

#include "engine/base/json.h"
#include "zarn/types.h"

namespace adventure {

/// The contents of "game/config/<name>.cfg"; an empty object when it is absent or damaged.
Json readConfig(std::string_view name);

} // namespace adventure
