#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/pointer_input.h"

namespace adventure {

/// Frames a scripted scene between two black bars, with the HUD and the inventory hidden and all
/// pointer input swallowed.
class Cinematic {
public:
    Cinematic();
    void postInit() { stop({}, true); }

    /// `onDone` is called when the bars are in place; guard it with its owner.
    void start(Callback onDone = {}, bool instant = false);
    /// `onDone` is called when the bars have gone; until then the mode still counts as started.
    void stop(Callback onDone = {}, bool instant = false);
    bool isStarted() const { return _isStarted; }

    bool input(const PointerInput&) const { return _isStarted; }
    bool tap(const engine::TapEvent&) const { return _isStarted; }
    void update(double dt);
    void toFront() { _group->toFront(); }

private:
    /// Moves each bar until its centre is `inset` inside its edge of the content area.
    void moveBars(double inset, bool instant, Callback onDone);

    double _barSize = 40;
    Duration _transitionTime = 500ms;
    bool _isStarted = false;
    Owned<engine::Group> _group;
    Handle<engine::Shape> _topBar;
    Handle<engine::Shape> _bottomBar;
    Owner _owner;
};

} // namespace adventure
