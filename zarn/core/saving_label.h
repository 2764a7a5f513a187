#pragma once

#include "engine/display/text.h"
#include "zarn/zarn_event.h"

namespace adventure {

/// The words in the corner that tell the player that the game has been saved, or could not be.
class SavingLabel {
public:
    SavingLabel();

    /// Waits while the warning of a save that could not be read is up.
    void showSaving();
    void showFailure();
    void showUnreadable();
    void toFront() { _label->toFront(); }

private:
    void show(engine::TextOptions look, Duration time);
    void onZarn(const ZarnEvent& event);

    Owned<engine::Text> _label;
    Owner _owner;
    Owner _hideTimer;
    bool _isWarningOfUnreadable = false;
};

} // namespace adventure
