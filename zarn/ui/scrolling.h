#pragma once

#include "engine/base/geometry.h"

#include <functional>

/// How far the player moves a panel's list in this frame without touching it: in content units,
/// and positive when the list goes down the screen.
namespace adventure::ui {

/// By the wheel, or the buttons that stand for it.
double wheelScroll();
/// By the console's second stick, which leaves the cursor alone for as long as it scrolls.
double stickScroll(double dt);
/// For a panel that closes, perhaps with the stick still tilted.
void endStickScroll();

/// When the cursor has just jumped to a point in the list, has `reveal` scroll it into view, and
/// takes the cursor along.
void followJump(const std::function<void(engine::Point)>& reveal);

} // namespace adventure::ui
