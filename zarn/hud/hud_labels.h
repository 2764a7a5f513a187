#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/display/text.h"
#include "zarn/types.h"

namespace adventure {

/// The small print at the top of the screen: which build this is, unless it is a release, and the
/// developers' statistics. Both give way to a caption.
class HudLabels {
public:
    explicit HudLabels(const Handle<engine::Group>& parent);

    void update();
    void toFront() { _buildLabel->toFront(); }
    void hideBuildLabel() { _buildLabel->isVisible = false; }
    /// Only where it belongs.
    void showBuildLabel();

private:
    void updateStatistics();

    Owned<engine::Text> _buildLabel;
    Owned<engine::Shape> _statisticsBack;
    Owned<engine::Text> _statistics;
};

} // namespace adventure
