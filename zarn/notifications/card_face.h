#pragma once

#include "engine/display/group.h"
#include "zarn/types.h"

namespace adventure {

/// Draws a notification card into an empty group, around its origin, in the player's present font
/// and colour mode.
void drawCardFace(const Handle<engine::Group>& card, const std::string& text,
                  const std::string& fontKey);

} // namespace adventure
