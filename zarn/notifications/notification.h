#pragma once

#include "engine/display/group.h"
#include "engine/time/transitions.h"
#include "zarn/notifications/card_record.h"
#include "zarn/pointer_input.h"

namespace adventure {

class Notifications;

/// One card. It waits unseen for its trigger, slides in at the top of the screen, and slides out
/// for good when it is cleared.
class Notification {
public:
    Notification(Notifications& layer, const Handle<engine::Group>& parent, CardRecord record);

    const std::string& getID() const { return _record.id; }
    const Handle<engine::Group>& getVisual() const { return _visual; }
    /// Shown and not yet cleared, whether or not the layer is hidden.
    bool isVisible() const { return _state == State::Shown; }
    bool isClearing() const { return _state == State::Clearing; }
    /// Where its bottom edge lies in the layer once it has slid in; nothing unless it is visible.
    std::optional<double> restingBottom() const;
    bool pointInBounds(Point point) const;

    /// Without `force`, only if the card's conditions hold and the slot has not yet seen it.
    void show(bool force = false);
    void clear();
    void nudgeDown() { nudge(1); }
    void nudgeUp() { nudge(-1); }

    void onZarn(const ZarnEvent& event);
    /// A click anywhere on the card clears it.
    bool input(const PointerInput& input);

private:
    enum class State { Waiting, Shown, Clearing };

    bool canShow() const;
    bool isAllowedBySettings() const;
    void onStageLoaded(const std::string& stage);
    void onFlagSet(const ZarnEvent& event);
    void draw();
    void nudge(double direction);
    engine::Tween slide(engine::Tween tween) const;

    Notifications& _layer;
    CardRecord _record;
    Owned<engine::Group> _visual;
    State _state = State::Waiting;
    /// Where it will lie once it has stopped moving.
    double _restY = 0;
    engine::TransitionId _nudge{};
    bool _isFocus = false;
    Owner _owner;
};

} // namespace adventure
