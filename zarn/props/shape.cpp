/*
 * Leaves the making of a shape's display object to the visuals factory.
 */
#include "zarn/props/shape.h"

#include "zarn/props/visuals/factories.h"

namespace adventure {

Handle<engine::DisplayObject> Shape::initVisual(VisualRecord& record) {
    return visuals::newShape(record, *getStage());
}

} // namespace adventure
