#pragma once

#include "engine/display/display_object.h"

namespace Pondrel::Utilities {

/// What a drag remembers between the events of its touch.
struct Drag {
    /// Where the object was when the touch began; nothing while it is not being dragged.
    std::optional<engine::Point> origin{};
};

/// Moves an object with a touch, which it keeps until the touch ends. Always answers true, so that
/// a touch listener can return it.
bool dragObject(const engine::Handle<engine::DisplayObject>& object,
                const engine::TouchEvent& event, Drag& drag);

} // namespace Pondrel::Utilities
