/*
 * Makes the text object and keeps a typed handle to it, beside the general one handed back to the
 * base class.
 */
#include "zarn/props/label.h"

#include "zarn/props/visuals/factories.h"

namespace adventure {

Handle<engine::DisplayObject> Label::initVisual(VisualRecord& record) {
    return _text = visuals::newLabel(record, *getStage());
}

} // namespace adventure
