/*
 * Builds one row from a header, an arrow and a body group, and moves it between closed and open.
 * Everything is placed from the header's centre, with y growing downwards, and the body's height
 * is summed up while it is made. Opening moves no other row, so whoever holds the rows must lay
 * them out again afterwards. Hit tests work from the header's content bounds plus the body height.
 */
#include "zarn/hints/hint_row.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/hints/hint_style.h"
#include "zarn/input/input.h"
#include "zarn/ui/panel.h"

namespace adventure {
namespace {

using palette::padding;

constexpr double arrowReach = 4;
constexpr double statusWidth = 56;

Handle<engine::Group> newArrow(const Handle<engine::Group>& parent) {
    const auto arrow = display().newGroup(parent);
    const double rise = arrowReach / 2;
    // The tip points up, as for an open row; setOpen() flips it for a closed one.
    const auto line =
        display().newLine(arrow, {{-arrowReach, rise}, {0, -rise}, {arrowReach, rise}});
    line->strokeWidth = 1.5;
    line->strokeColour = zarn->modeColour(palette::brass);
    return arrow;
}

/// Empty for a step that can never be done, and while done steps are hidden anyway.
std::string statusOf(const ListedStep& listed) {
    if (areCompletedStepsHidden()) return "";
    // Tested before the rule, as a step without one can still be done through its parent.
    if (listed.isDone) return "|DONE|";
    return listed.step->complete ? "|NOT DONE|" : "";
}

} // namespace

HintRow::HintRow(const Handle<engine::Group>& list, Size header, const ListedStep& listed,
                 const HintsConfig& config)
    : _visual(display().newGroup(list)), _body(display().newGroup(_visual)) {
    // The header comes first because makeBody() measures itself against it, and setOpen() follows
    // both because it needs the arrow and the solution.
    makeHeader(header, listed, config.font);
    makeBody(*listed.step, config);
    setOpen(false);
    zarn->input().registerPointOfInterest(hintStyle::section, _visual,
                                          "step" + std::to_string(listed.step->position));
}

void HintRow::makeHeader(Size size, const ListedStep& listed, const std::string& font) {
    _header = ui::newTintedPanel(_visual, {}, size, palette::deep, palette::steel);
    _arrow = newArrow(_visual);
    _arrow->x = size.width / 2 - padding - arrowReach;

    const double left = padding - size.width / 2;
    // With left at -100 and right at 60, a status label is centred at 32. The name then gets -100
    // to 4, so it is centred at -48 and 104 wide.
    double right = _arrow->x - arrowReach - padding;
    if (const std::string status = statusOf(listed); !status.empty()) {
        ui::newLabel(_visual, {.text = status,
                               .position = {right - statusWidth / 2, 0},
                               .font = font,
                               .fontSize = hintStyle::statusSize,
                               .width = statusWidth,
                               .align = engine::Align::Right,
                               .colour = listed.isDone ? palette::sea : palette::mist});
        right -= statusWidth;
    }
    ui::newLabel(_visual, {.text = listed.step->name,
                           .position = {(left + right) / 2, 0},
                           .font = font,
                           .fontSize = hintStyle::nameSize,
                           .width = right - left,
                           .colour = palette::cream});
}

void HintRow::makeBody(const HintStep& step, const HintsConfig& config) {
    // The body's origin is the middle of the header's lower edge.
    _body->y = _header->height() / 2;
    const double width = _header->width() - 2 * padding;
    const auto text = ui::newLabel(_body, {.text = step.text,
                                           .font = config.font,
                                           .fontSize = hintStyle::textSize,
                                           .width = width,
                                           .colour = palette::cream});
    // A text 30 high with a gap of 6 is centred at 21, and the body is 42 high before any solution
    // is added.
    text->y = config.stepGap + text->height() / 2;
    _bodyHeight = text->height() + 2 * config.stepGap;
    if (step.solutionText || step.solutionImage) {
        _solution.emplace(_body, _bodyHeight, width, step, config);
        _bodyHeight += _solution->height() + padding;
    }

    // The back reaches up behind the header, so that the two read as one card.
    const double overlap = _header->height();
    // Made last, when the full height is known, and so it has to be sent behind the text. With a
    // header of 40 and a body of 42 it is centred at 1 and reaches from -40 to 42.
    ui::newTintedPanel(_body, {0, (_bodyHeight - overlap) / 2},
                       {_header->width(), _bodyHeight + overlap}, palette::deep.withAlpha(0.55),
                       palette::steel)
        ->toBack();
}

double HintRow::getHeight() const {
    return _header->height() + (isOpen() ? _bodyHeight : 0);
}

Bounds HintRow::getContentBounds() const {
    Bounds bounds = _header->contentBounds();
    if (isOpen()) bounds.yMax += _bodyHeight;
    return bounds;
}

bool HintRow::isOnBody(Point point) const {
    // A closed row has no such part, since both bounds are then the same.
    return getContentBounds().contains(point) && !_header->contentBounds().contains(point);
}

void HintRow::pointAt(std::optional<Point> pointer) {
    const bool isOnRow = pointer && getContentBounds().contains(*pointer);
    _header->strokeColour = zarn->modeColour(isOnRow ? palette::brass : palette::steel);
    if (_solution) _solution->highlight(pointer && isOnBody(*pointer));
}

void HintRow::click(Point point) {
    // On an open row without a solution, a click on the body closes the row.
    if (_solution && isOnBody(point)) {
        _solution->setRevealed(!_solution->isRevealed());
        _solution->setReachable(true);
    } else {
        setOpen(!isOpen());
    }
}

void HintRow::setOpen(bool isOpen) {
    _body->isVisible = isOpen;
    _arrow->yScale = isOpen ? 1 : -1;
    if (!_solution) return;
    _solution->setRevealed(false);
    _solution->setReachable(isOpen);
}

} // namespace adventure
