#pragma once

#include "engine/display/display.h"
#include "zarn/props/visual_record.h"
#include "zarn/props/visuals/states.h"
#include "zarn/props/visuals/text_field.h"

namespace adventure {

class Stage;

/// The factories that make each kind of prop's display object from its visual record. The object
/// is put at the origin of the stage's group; an empty handle means that there is nothing to show.
/// A factory may give the record a size or a hotspot.
namespace visuals {

/// A rectangle showing the first frame.
Handle<engine::Shape> newAnimation(const VisualRecord& record, const Stage& stage);
Handle<engine::Emitter> newEmitter(const VisualRecord& record, const Stage& stage);
Handle<engine::Group> newGroup(const VisualRecord& record, const Stage& stage);
Handle<engine::Text> newLabel(const VisualRecord& record, const Stage& stage);
Handle<engine::Shape> newShape(VisualRecord& record, const Stage& stage);
/// An empty group when there is no sheet.
Handle<engine::DisplayObject> newSprite(const VisualRecord& record, const Stage& stage);
/// A group with a child for each state, which `states` is set to name.
Handle<engine::Group> newStates(const VisualRecord& record, const Stage& stage,
                                StateVisuals& states);
TextFieldVisual newTextField(const VisualRecord& record, const Stage& stage);
Handle<engine::Shape> newTexture(VisualRecord& record, const Stage& stage);

} // namespace visuals

} // namespace adventure
