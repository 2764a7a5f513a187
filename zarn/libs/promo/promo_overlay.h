#pragma once

#include "engine/display/group.h"
#include "engine/time/transitions.h"

namespace Pondrel {

/// A layer over the whole screen that takes every touch, and carries a promotion's picture once
/// that has arrived.
class PromoOverlay {
public:
    /// `onChosen` is for a press anywhere but on the close button, which gets `onDismissed`.
    PromoOverlay(engine::Callback onChosen, engine::Callback onDismissed);

    /// Stretches the picture over `scale` of the screen, or lays a banner along its bottom edge.
    /// False when the file is not a picture.
    bool showPicture(const engine::FilePath& file, double scale, bool isBanner);
    void fadeIn(engine::Tween tween);
    /// From now on the overlay is leaving: its requests are dropped and presses choose nothing.
    void fadeOut(engine::Tween tween);
    bool isLeaving() const { return _isLeaving; }
    void toFront() { _group->toFront(); }

    const engine::Owner& owner() const { return _owner; }

private:
    void addCloseButton(const engine::Bounds& picture);

    engine::Owner _owner;
    engine::Owned<engine::Group> _group;
    engine::Callback _onDismissed;
    bool _isLeaving = false;
};

} // namespace Pondrel
