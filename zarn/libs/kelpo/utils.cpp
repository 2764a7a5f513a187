/*
 * Helpers for touches, hit tests and sounds that the puzzles share. followTouches remembers the
 * fingers that began in the right place and passes on their events until each is lifted or
 * cancelled.
 */
#include "zarn/libs/kelpo/utils.h"

#include "engine/display/display.h"
#include "zarn/libs/kelpo/config.h"
#include "zarn/libs/pondrel.h"

#include <cmath>
#include <set>

namespace kelpo {

using engine::TouchEvent;

bool pointInCircle(engine::Point point, engine::Point centre, double radius) {
    return std::hypot(point.x - centre.x, point.y - centre.y) <= radius;
}

bool isOver(const TouchEvent& touch) {
    // A cancelled touch has to count as well, or followTouches would go on holding its id.
    return touch.phase == TouchEvent::Phase::Ended || touch.phase == TouchEvent::Phase::Cancelled;
}

void followTouches(const engine::Handle<engine::Group>& object,
                   std::function<void(const TouchEvent&)> listener,
                   std::function<bool(engine::Point)> startsAt) {
    // The lambda is mutable because the set of held ids lives inside it; each finger is followed
    // by its own id.
    auto onTouch = [object, listener = std::move(listener), startsAt = std::move(startsAt),
                    held = std::set<int>()](const TouchEvent& touch) mutable {
        if (touch.phase == TouchEvent::Phase::Began && (!startsAt || startsAt(touch.position))) {
            held.insert(touch.id);
            // The focus keeps this finger's events coming to the object after it has left it.
            Pondrel::display().setTouchFocus(object, touch.id);
        }
        if (!held.contains(touch.id)) return true;
        // The finger is let go before the listener hears of its last event.
        if (isOver(touch)) {
            held.erase(touch.id);
            Pondrel::display().setTouchFocus({}, touch.id);
        }
        listener(touch);
        return true;
    };
    object->touch.listen(object->owner(), std::move(onTouch));
}

engine::SoundHandle loadSound(const std::string& name) {
    const std::string file = resourceFolder + "audio/" + name + ".ogg";
    auto sound = Pondrel::platform().audio().loadSound(file);
    if (!sound) Pondrel::platform().diagnostics().reportMissing("sound", file);
    return sound;
}

} // namespace kelpo
