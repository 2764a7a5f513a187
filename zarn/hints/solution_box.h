#pragma once

#include "zarn/hints/hints_config.h"
#include "zarn/ui/button.h"

namespace adventure {

/// A step's solution, a text or a picture, kept under a label until the player asks for it.
class SolutionBox {
public:
    /// Hangs from `top`, centred in its parent.
    SolutionBox(const Handle<engine::Group>& parent, double top, double width, const HintStep& step,
                const HintsConfig& config);

    double height() const { return _frame->height(); }
    bool isRevealed() const { return _isRevealed; }
    void setRevealed(bool isRevealed);
    /// Lets a controller reach the label or the pop-out button, while the step is open.
    void setReachable(bool isReachable);
    void highlight(bool isHighlighted);
    /// True when the pop-out button takes it.
    bool input(const PointerInput& input);

private:
    Size makeText(double width);
    Size makePicture(double width);

    const HintStep& _step;
    const HintsConfig& _config;
    Handle<engine::Group> _visual;
    Handle<engine::Shape> _frame;
    Handle<engine::DisplayObject> _solution;
    Handle<engine::DisplayObject> _revealLabel;
    std::optional<ui::Button> _popoutButton;
    bool _isRevealed = false;
};

} // namespace adventure
