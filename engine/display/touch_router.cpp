/*
 * Brings touches and taps to the display objects they hit. A touch whose id has a focus goes to
 * that object alone; anything else goes through `offer`, which gathers the objects under the point
 * and emits to each in turn until one handles it.
 */
#include "engine/display/touch_router.h"

#include "engine/display/mask_picture.h"

#include <algorithm>
#include <ranges>

namespace engine {

template <typename Event>
bool TouchRouter::offer(Signal<Event> DisplayObject::*signal, const Event& event) const {
    // The list shares ownership and is complete before the first listener runs, so listeners may
    // change the tree. Objects removed meanwhile are passed over.
    Objects found;
    collect(*_root, event.position, found);
    return std::ranges::any_of(found, [&](const auto& object) {
        return !object->isRemoved() && ((*object).*signal).emit(event);
    });
}

bool TouchRouter::dispatch(const TouchEvent& event) {
    using Phase = TouchEvent::Phase;
    const Handle<DisplayObject> focus = _focus[event.id];
    const bool isHandled = focus ? focus->touch.emit(event) : offer(&DisplayObject::touch, event);
    // Erased after the event is sent, so the focus still gets the last phase and a later touch
    // with the same id starts without one.
    if (event.phase == Phase::Ended || event.phase == Phase::Cancelled) _focus.erase(event.id);
    return isHandled;
}

bool TouchRouter::dispatch(const TapEvent& event) {
    return offer(&DisplayObject::tap, event);
}

void TouchRouter::collect(DisplayObject& object, Point inParent, Objects& found) {
    if (!(object.isVisible && object.alpha > 0) && !object.isHitTestable) return;
    const Transform toParent = object.toParent();
    const Point local = toParent.inverse()(inParent);
    // A miss here, or on the mask below, rules out all the children too.
    if (!toParent.isInvertible() || !object.contains(local)) return;
    if (auto* masking = object.maskPicture(); masking && !masking->shows(*object.mask, local))
        return;

    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : std::views::reverse(group->_children))
            collect(*child, local, found);
        // A group is not listed for itself, only as a parent of something hit inside it.
        return;
    }
    // For A in front of B, both in G under the root R, the list is A, G, R, B. Once a parent is
    // found in the list, those above it are there too.
    for (DisplayObject* next = &object; next; next = next->_parent) {
        auto held = next->shared_from_this();
        if (std::ranges::find(found, held) != found.end()) return;
        found.push_back(std::move(held));
    }
}

} // namespace engine
