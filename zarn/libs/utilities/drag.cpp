/*
 * Drags an object by adding the touch's travel since its start to the position noted when it
 * began.
 */
#include "zarn/libs/utilities/drag.h"

#include "engine/display/display.h"
#include "zarn/libs/pondrel.h"

namespace Pondrel::Utilities {

bool dragObject(const engine::Handle<engine::DisplayObject>& object,
                const engine::TouchEvent& event, Drag& drag) {
    using Phase = engine::TouchEvent::Phase;
    if (event.phase == Phase::Began) {
        drag.origin = object->position();
        display().setTouchFocus(object, event.id);
    } else if (drag.origin && event.phase == Phase::Moved) {
        // From an origin of (100, 50), a touch that went from (10, 10) to (30, 15) gives (120,
        // 55).
        object->setPosition(*drag.origin + event.position - event.start);
    } else if (drag.origin) {
        drag.origin.reset();
        display().setTouchFocus({}, event.id);
    }
    return true;
}

} // namespace Pondrel::Utilities
