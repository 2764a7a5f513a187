/*
 * Builds one hint step's solution under a reveal label and switches between the two. The
 * constructor makes either a text or a picture, sizes the frame from it and leaves the solution
 * hidden. setRevealed swaps label and solution, and setReachable then reads that visibility to
 * decide what a controller may reach. Only a picture gets a pop-out button, so the presence of
 * that button also marks the picture case in the later methods.
 */
#include "zarn/hints/solution_box.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/hints/hint_style.h"
#include "zarn/hints/hints.h"
#include "zarn/hints/solution_popout.h"
#include "zarn/input/input.h"
#include "zarn/ui/panel.h"

namespace adventure {
namespace {

constexpr double textMargin = 7;
constexpr double popoutSide = 26;
constexpr double popoutMargin = 2.5;

} // namespace

// Step and config are kept by reference, so both must outlive the box.
SolutionBox::SolutionBox(const Handle<engine::Group>& parent, double top, double width,
                         const HintStep& step, const HintsConfig& config)
    : _step(step), _config(config), _visual(display().newGroup(parent)) {
    const Size size = step.solutionText ? makeText(width) : makePicture(width);
    // The group is placed by its centre: with top 100 and a height of 60, y becomes 130.
    _visual->y = top + size.height / 2;
    _frame = ui::newTintedPanel(_visual, {}, size, palette::ink, palette::steel);
    // The frame needs the size of the solution and so is made after it; it must then be sent
    // behind it.
    _frame->toBack();
    _revealLabel = ui::newLabel(_visual, {.text = "|Reveal Solution|",
                                          .font = config.font,
                                          .fontSize = hintStyle::textSize,
                                          .colour = palette::mist});
    _solution->isVisible = false;
}

Size SolutionBox::makeText(double width) {
    _solution = ui::newLabel(_visual, {.text = *_step.solutionText,
                                       .font = _config.font,
                                       .fontSize = hintStyle::textSize,
                                       .width = width - 2 * textMargin,
                                       .colour = palette::sea});
    // With a width of 200 the text wraps at 186, and a label 40 high gives a box 54 high.
    return {width, _solution->height() + 2 * textMargin};
}

Size SolutionBox::makePicture(double width) {
    const Size full = HintStep::pictureSize;
    // The configured scale is an upper limit. If the full picture were 500 wide, a scale of 0.8 in
    // a width of 300 would drop to 0.6.
    const double scale = std::min(_config.solutionImageScale, width / full.width);
    const Size size{scale * full.width, scale * full.height};
    // The picture is not loaded until it is revealed.
    _solution = display().newRoundedRect(_visual, {}, size, palette::cornerRadius);
    zarn->applyModeFilter(_solution, /*isStage=*/true);

    // The callback holds this box's address, so the box must not move while the button exists. It
    // passes on the configured scale, not the one narrowed to fit the list.
    const auto popOut = [this](const std::string&) {
        popOutSolution(_step, _config.solutionImageScale);
        zarn->hints().close();
    };
    // The inset is 2.5 + 13 = 15.5, measured to the button's centre. In a picture of 200 by 100
    // the button sits at (84.5, -34.5), near the top right corner.
    const double inset = popoutMargin + popoutSide / 2;
    _popoutButton.emplace(ui::ButtonParams{.id = "pop",
                                           .width = popoutSide,
                                           .height = popoutSide,
                                           .icon = "images/hints/button-popout-default.png",
                                           .parent = _visual,
                                           .onRelease = popOut,
                                           .x = size.width / 2 - inset,
                                           .y = inset - size.height / 2,
                                           .isVisible = false});
    return size;
}

void SolutionBox::setRevealed(bool isRevealed) {
    _isRevealed = isRevealed;
    _solution->isVisible = isRevealed;
    _revealLabel->isVisible = !isRevealed;
    // A text solution ends here, which also keeps the cast to a shape below for pictures alone.
    if (!_popoutButton) return;
    _popoutButton->getVisual()->isVisible = isRevealed;
    if (isRevealed) _solution.as<engine::Shape>()->setFill(engine::ImagePaint{_step.picturePath()});
}

// Call this after setRevealed, because it goes by what is visible now. For step 3 the ids are
// "solution3" and "stepPopout3"; whatever is hidden or out of reach is withdrawn under the same
// id.
void SolutionBox::setReachable(bool isReachable) {
    const auto offer = [&](const char* name, const Handle<engine::DisplayObject>& object) {
        const std::string id = name + std::to_string(_step.position);
        if (isReachable && object->isVisible) {
            zarn->input().registerPointOfInterest(hintStyle::section, object, id);
        } else {
            zarn->input().removePointOfInterest(hintStyle::section, id);
        }
    };
    offer("solution", _revealLabel);
    if (_popoutButton) offer("stepPopout", _popoutButton->getVisual());
}

void SolutionBox::highlight(bool isHighlighted) {
    _revealLabel->setFillColour(zarn->modeColour(isHighlighted ? palette::brass : palette::mist));
}

bool SolutionBox::input(const PointerInput& input) {
    // Text solutions and unrevealed pictures leave the pointer to others.
    if (!_popoutButton || !_isRevealed) return false;
    // A drag of the list that merely ends on the button does not press it.
    return (input.isPress() || _popoutButton->isFocus()) && _popoutButton->input(input);
}

} // namespace adventure
