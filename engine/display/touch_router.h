#pragma once

#include "engine/display/group.h"

#include <map>

namespace engine {

/// Finds the objects under a touch or tap and offers it to them in turn.
class TouchRouter {
public:
    explicit TouchRouter(Handle<Group> root) : _root(std::move(root)) {}

    bool dispatch(const TouchEvent& event);
    bool dispatch(const TapEvent& event);
    void setFocus(const Handle<DisplayObject>& object, int touchId) { _focus[touchId] = object; }

private:
    using Objects = std::vector<std::shared_ptr<DisplayObject>>;

    template <typename Event>
    bool offer(Signal<Event> DisplayObject::*signal, const Event& event) const;
    /// Adds each object at a point in its parent's coordinates, topmost first, and after each the
    /// parents that are not listed yet.
    static void collect(DisplayObject& object, Point inParent, Objects& found);

    Handle<Group> _root;
    std::map<int, Handle<DisplayObject>> _focus;
};

} // namespace engine
