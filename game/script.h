#pragma once

#include "zarn/props/props.h"
#include "zarn/stage/stage_script.h"

/// The game's scripts are written in the framework's words.
namespace game {
using namespace adventure;
}
