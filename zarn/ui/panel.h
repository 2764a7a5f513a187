#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/palette.h"
#include "zarn/types.h"

namespace adventure::ui {

/// A dark plate with a brass rim.
Handle<engine::Shape> newPanel(const Handle<engine::Group>& parent, Point centre, Size size,
                               Rgba colour = palette::panel);

/// The width of a panel that fills the screen between the HUD's buttons.
double panelWidth();

/// Gives the player's colour mode to an object and to everything in it.
void applyModeFilterWithin(const Handle<engine::DisplayObject>& object);

} // namespace adventure::ui
