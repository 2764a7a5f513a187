/*
 * Lays the rows under one another in a window and turns pointer, wheel, stick and jump input into
 * one scroll value. scrollTo() is the one place that sets it, and it keeps the list, the bar and
 * the top edge in step. A press starts a gesture that ends as a drag or a click, and coast()
 * carries the list on after a flick. Opening or closing a row changes its height, so layOutRows()
 * must run before positions are read again.
 */
#include "zarn/hints/hint_screen.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/hints/hint_style.h"
#include "zarn/hints/hints.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/ui/panel.h"
#include "zarn/ui/scrolling.h"

#include <cmath>

namespace adventure {
namespace {

using palette::padding;

constexpr double panelHeightShare = 0.9;
/// Of the panel's height.
constexpr double headerShare = 0.09;
constexpr double titleHeight = 40;
constexpr double sideMargin = 18;
constexpr double scrollBarWidth = 5;
constexpr double sameSpotRadius = 3;
/// Keeps the rims of the outermost rows inside the window.
constexpr double listMargin = 1;

} // namespace

HintScreen::HintScreen(const Handle<engine::Group>& parent, const HintList& list,
                       const HintsConfig& config)
    : _config(config), _visual(display().newGroup(parent)) {
    // Comes first, as it sets the window that the rows are sized by and the group they are put in.
    makeFrame();
    const Size header{_window.width() - 2 * listMargin, headerShare * _panel.height()};
    for (const ListedStep& listed : list.steps()) _rows.emplace_back(_list, header, listed, config);
    if (_rows.empty()) {
        ui::newLabel(_visual, {.text = "|Nothing here needs a hint.|",
                               .position = _window.centre(),
                               .font = config.font,
                               .fontSize = hintStyle::textSize,
                               .colour = palette::mist});
    }
    layOutRows();
}

void HintScreen::makeFrame() {
    _panel = ui::panelBounds(panelHeightShare);
    _window = {_panel.xMin + sideMargin, _panel.yMin + titleHeight, _panel.xMax - sideMargin,
               _panel.yMax - padding};

    ui::newTintedPanel(_visual, _panel.centre(), _panel.size());
    ui::newLabel(_visual, {.text = "|Hints|",
                           .position = {_panel.centre().x, _panel.yMin + titleHeight / 2},
                           .font = "title",
                           .fontSize = hintStyle::titleSize,
                           .colour = palette::brass});
    _topEdge =
        display().newRect(_visual, {_window.centre().x, _window.yMin - palette::rimWidth / 2},
                          {_window.width(), palette::rimWidth});
    _topEdge->setFillColour(zarn->modeColour(palette::rim));
    const auto window = display().newSnapshot(_visual, _window.size());
    window->setPosition(_window.centre());
    _list = display().newGroup(window);
    _scrollBar.emplace(
        ui::ScrollBarParams{.width = scrollBarWidth,
                            .height = _window.height(),
                            .parent = _visual,
                            .onMove = [this](double value) { scrollTo(-value * _maxScroll); },
                            .x = _panel.xMax - sideMargin / 2,
                            .y = _window.centre().y});
    ui::applyModeFilterWithin(_scrollBar->getVisual());
}

bool HintScreen::isOutOfPlace() const {
    return ui::panelBounds(panelHeightShare).yMin != _panel.yMin;
}

void HintScreen::layOutRows() {
    double top = listMargin;
    for (HintRow& row : _rows) {
        row.placeAt(top);
        top += row.getHeight() + _config.stepGap;
    }
    // Two rows of 30 with a gap of 6 leave top at 73. Without the last gap and with a margin that
    // makes 68, so a window of 50 leaves 18 to scroll.
    _maxScroll = std::max(0.0, top - _config.stepGap + listMargin - _window.height());
    _scrollBar->getVisual()->isVisible = _maxScroll > 0;
    _maxScroll > 0 ? _scrollBar->enable() : _scrollBar->disable();
    // Closing a row can leave the list too short for the old scroll, so it is clamped again.
    scrollTo(_scroll);
}

void HintScreen::scrollTo(double scroll) {
    _scroll = Pondrel::Maths::clamp(scroll, 0, _maxScroll);
    // The list's y counts from the middle of the window. At 200 high and scrolled by 30 it is
    // -130, and what lies 30 down the list meets the upper edge at -100.
    _list->y = -_window.height() / 2 - _scroll;
    _topEdge->isVisible = _scroll > 0;
    _scrollBar->set(Pondrel::Maths::normalise(_scroll, 0, _maxScroll));
}

/// Of something taller than the window, the top is shown.
void HintScreen::scrollIntoView(const Bounds& bounds) {
    // In a window from 100 to 300, bounds from 280 to 340 scroll by 41. Bounds from 120 to 400
    // would need 101 but stop at 19, where their top meets the margin. Bounds that start above the
    // window give a negative step and scroll back.
    const double below = std::max(0.0, bounds.yMax + listMargin - _window.yMax);
    scrollTo(_scroll + std::min(below, bounds.yMin - listMargin - _window.yMin));
}

void HintScreen::update(double dt) {
    coast(dt);
    scrollTo(_scroll - ui::wheelScroll() - ui::stickScroll(dt));
    ui::followJump([this](Point target) {
        scrollIntoView(Bounds::around(target, {0, headerShare * _panel.height()}));
    });
}

void HintScreen::coast(double dt) {
    if (_gesture) {
        // While held, the speed is how far the list has moved since the last frame, ready for a
        // flick.
        _speed = _scroll - std::exchange(_gesture->lastScroll, _scroll);
    } else {
        scrollTo(_scroll + _speed * dt);
        // A speed of -0.25 with a friction of 0.1 goes to -0.15, then -0.05, then stops; it cannot
        // turn round.
        _speed = std::copysign(std::max(0.0, std::abs(_speed) - _config.friction), _speed);
    }
}

HintRow* HintScreen::rowAt(Point point) {
    if (!_window.contains(point)) return nullptr;
    const auto found = std::ranges::find_if(
        _rows, [point](const HintRow& row) { return row.getContentBounds().contains(point); });
    return found == _rows.end() ? nullptr : &*found;
}

void HintScreen::input(const PointerInput& input) {
    const bool isInWindow = _window.contains(input.position);
    const bool isLifted = input.wasTouch && input.isRelease();
    for (HintRow& row : _rows) {
        row.pointAt(isInWindow && !isLifted ? std::optional(input.position) : std::nullopt);
    }

    // Once a press belongs to the list, neither the bar nor a row's button can take it over.
    if (!_gesture) {
        if (_scrollBar->input(input)) return;
        const auto takes = [&](HintRow& row) { return row.input(input); };
        // Rows run on beyond the window, so a press out there must not reach their buttons; a
        // release may, wherever it falls.
        if ((isInWindow || !input.isPress()) && std::ranges::any_of(_rows, takes)) return;
    }
    if (input.isPress()) {
        _gesture = {input.position, _scroll, _scroll, rowAt(input.position)};
    } else if (_gesture && input.isRelease()) {
        release(input);
    } else if (_gesture) {
        drag(input.position);
    }
}

void HintScreen::drag(Point pointer) {
    scrollTo(_gesture->startScroll + _gesture->start.y - pointer.y);
    // Measured on the clamped scroll, so a press on a list that cannot move stays a click. Once a
    // drag, it remains one.
    _gesture->isDrag |= std::abs(_scroll - _gesture->startScroll) > _config.draggingMargin;
}

void HintScreen::release(const PointerInput& input) {
    const Gesture gesture = *std::exchange(_gesture, std::nullopt);
    // Only a drag by touch goes on coasting; a click or a mouse drag stops the list.
    if (!gesture.isDrag || !input.wasTouch) _speed = 0;
    if (gesture.isDrag) return;

    if (gesture.row && gesture.row == rowAt(input.position)) {
        click(*gesture.row, input.position);
    } else if (!gesture.row && !_panel.contains(input.position)) {
        zarn->hints().close();
    }
}

void HintScreen::click(HintRow& row, Point point) {
    // Only the very next click is compared with the opening one, however much later it comes.
    const auto openedAt = std::exchange(_openedAt, std::nullopt);
    const bool wasOpen = row.isOpen();
    // Opening can scroll the body under the pointer, where a double click would give the solution.
    if (openedAt && Pondrel::Maths::pointInCircle(point, *openedAt, sameSpotRadius)) {
        row.setOpen(!wasOpen);
    } else {
        row.click(point);
    }
    layOutRows();
    if (wasOpen) return;
    _openedAt = point;
    scrollIntoView(row.getContentBounds());
}

void HintScreen::letGo() {
    _gesture.reset();
    ui::endStickScroll();
}

} // namespace adventure
