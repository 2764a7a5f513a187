#pragma once

#include "zarn/props/visual_record.h"

namespace adventure {

class Stage;

/// Gives a freshly made display object the colours, effect, mask, size, scale and place that its
/// record asks for. A record still without a hotspot gets a rectangle of the object's size.
void applyAppearance(const Handle<engine::DisplayObject>& object, VisualRecord& record,
                     const Stage& stage);

void pinToScreenEdges(engine::DisplayObject& object, const VisualRecord::ScreenEdges& edges);

/// Whether each prop takes the player's colour mode itself. Otherwise the stage is drawn as one
/// picture, which takes it for them all.
bool propsTakeModeFilter();

} // namespace adventure
