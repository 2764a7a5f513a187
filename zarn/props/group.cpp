/*
 * Builds a group's visual through the shared factory, from its record and stage.
 */
#include "zarn/props/group.h"

#include "zarn/props/visuals/factories.h"

namespace adventure {

Handle<engine::DisplayObject> Group::initVisual(VisualRecord& record) {
    return visuals::newGroup(record, *getStage());
}

} // namespace adventure
