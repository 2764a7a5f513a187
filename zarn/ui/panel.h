#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/display/text.h"
#include "zarn/palette.h"
#include "zarn/types.h"

namespace adventure::ui {

/// A dark plate with a brass rim.
Handle<engine::Shape> newPanel(const Handle<engine::Group>& parent, Point centre, Size size,
                               Rgba colour = palette::panel);

/// The same with the player's colour mode worked into its colours, so that it needs no filter.
Handle<engine::Shape> newTintedPanel(const Handle<engine::Group>& parent, Point centre, Size size,
                                     Rgba colour = palette::panel, Rgba rim = palette::rim);

/// A text in the player's colour mode, made smaller for the wide dyslexia-friendly font. The
/// options name the font by its key.
Handle<engine::Text> newLabel(const Handle<engine::Group>& parent, engine::TextOptions options);

/// The width of a panel that fills the screen between the HUD's buttons.
double panelWidth();

/// The top of a panel that would reach up to `top`, moved below the notification cards while any
/// are showing: they are the player's next step, and must not hide a title.
double topBelowCards(double top);

/// A panel of that share of the screen's height between the HUD's buttons, centred, with its top
/// below the cards.
Bounds panelBounds(double heightShare);

/// Gives the player's colour mode to an object and to everything in it.
void applyModeFilterWithin(const Handle<engine::DisplayObject>& object);

} // namespace adventure::ui
