#pragma once

#include "engine/base/geometry.h"
#include "tests/driver/words.h"

namespace test {

/// Reads a target ("X Y" in pixels, "prop:ID", "prop:ID[key=value]", "hud:NAME", "item:ID" or
/// "text:WORDS") and gives a point of the content area at which a player could click it. A target
/// that is absent, hidden or covered is a DriverError.
engine::Point readTarget(Words& words);

} // namespace test
