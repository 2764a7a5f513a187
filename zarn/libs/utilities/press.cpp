/*
 * Turns touches into button presses: a flag kept inside the listener records that a touch began
 * here, and the release consults it.
 */
#include "zarn/libs/utilities/press.h"

#include "engine/display/display.h"
#include "zarn/libs/pondrel.h"

namespace Pondrel::Utilities {

void whenPressed(const engine::Handle<engine::DisplayObject>& object, engine::Callback onPressed) {
    using Phase = engine::TouchEvent::Phase;
    const auto onTouch = [object, onPressed = std::move(onPressed),
                          isHeld = false](const engine::TouchEvent& event) mutable {
        if (event.phase == Phase::Began) {
            isHeld = true;
            // With the focus, a release outside the object still arrives here, so the held flag
            // gets cleared.
            display().setTouchFocus(object, event.id);
        } else if (event.phase != Phase::Moved && std::exchange(isHeld, false)) {
            display().setTouchFocus({}, event.id);
            const bool isOver = object->contentBounds().contains(event.position);
            // A phase other than Began and Moved ends the hold, but only Ended over the object
            // calls back.
            if (event.phase == Phase::Ended && isOver && onPressed) onPressed();
        }
        return true;
    };
    object->touch.listen(object->owner(), onTouch);
    object->tap.listen(object->owner(), [](const engine::TapEvent&) { return true; });
}

} // namespace Pondrel::Utilities
