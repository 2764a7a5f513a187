#pragma once

#include "zarn/pointer_input.h"
#include "zarn/zarn_event.h"

namespace adventure {

/// Knows where the player is pointing, with a mouse, the sticks or a finger, and keeps the
/// on-screen cursor and the system's own pointer in step with it.
class Pointer {
public:
    Pointer();

    /// Nothing on phones and tablets, and before the mouse has first moved.
    std::optional<Point> position() const;
    /// Where the pointer is in this frame, once the sticks have moved it. It also puts the cursor
    /// there, unless input is disabled.
    std::optional<Point> track(double dt);
    void noteTouch(const PointerInput& input);

    /// Whether the current stage does without a cursor.
    bool shouldCursorBeHidden() const;
    void updateCursor();
    /// These two end a frame; the second also runs under the splash.
    void applyPreferences();
    void followTouch();

private:
    bool mayShowCursor() const;
    /// How far the sticks move the pointer in this frame; nothing while both are at rest.
    static std::optional<Point> stickMovement(double dt);
    void onZarn(const ZarnEvent& event);

    /// Where a jump to a point of interest holds the pointer, until the mouse leaves `mouse`.
    struct Jump {
        Point target;
        std::optional<Point> mouse;
    };
    std::optional<Jump> _jump;
    /// The touch in progress.
    std::optional<PointerInput> _touch;
    Owner _owner;
};

} // namespace adventure
