/*
 * Stacks rows in a group and scrolls by moving that group against a fixed strip. Drag, wheel,
 * stick, glide and cursor jumps all end in scrollTo, which alone sets the offset, the rows' place
 * and the thumb. input handles the drag and leaves a speed behind; update then applies the wheel,
 * the stick, the glide and last a pending jump, once a frame.
 */
#include "zarn/frontend/elements/scroll_view.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/frontend/elements/label.h"
#include "zarn/frontend/frontend.h"
#include "zarn/frontend/screen.h"
#include "zarn/input/input.h"
#include "zarn/language/language.h"
#include "zarn/libs/utilities/text.h"
#include "zarn/ui/scrolling.h"

#include <algorithm>
#include <cmath>

namespace adventure::menu {
namespace {

constexpr double sideMargin = 14;
constexpr double topMargin = 10;
constexpr double bottomMargin = 24;
constexpr double headingHeight = 32;
constexpr double headingGap = 4;
constexpr double thumbWidth = 2;
/// A press that moves less than this is a click on whatever is under it.
constexpr double dragThreshold = 6;
/// The part of a drag's last step that the list goes on at.
constexpr double slipperiness = 0.35;
/// The speed lost in a frame.
constexpr double friction = 0.1;
/// The part of the wheel's remaining distance that is covered in a frame.
constexpr double wheelEasing = 0.3;
/// Enough of the list shows beyond the cursor to see what comes next.
constexpr double jumpMargin = 40;

double screenHeight() {
    return display().screen().contentHeight();
}

} // namespace

ScrollView::ScrollView(Screen& screen, Params params) : Element(screen) {
    group()->x = params.left;
    _strip = display().newRect(group(), {}, {params.width, screenHeight()});
    _strip->setAnchor(0, 0);
    _strip->setFillColour(palette::panel);
    _thumb = display().newRoundedRect(group(), {params.width - 2 * thumbWidth, 0},
                                      {thumbWidth, thumbWidth}, thumbWidth / 2);
    _thumb->anchorY = 0;
    _thumb->setFillColour(palette::rim);
    _rows = display().newGroup(group());
    _rows->x = sideMargin;
    scrollTo(0);

    // The event only leaves the ID here; the list moves in the next update.
    zarn->events().listen(group()->owner(), [this](const ZarnEvent& event) {
        if (event.kind == ZarnEvent::Kind::PoiJump && isVisible()) _jumpTarget = event.id;
    });
}

Handle<engine::Group> ScrollView::addRow(double height) {
    const auto row = display().newGroup(_rows);
    // Rows of 20 and then 30 get their middles at 10 and 35.
    row->y = _height + height / 2;
    _height += height;
    return row;
}

void ScrollView::addHeading(std::string_view text, const Type& type) {
    const auto row = addRow(headingHeight);
    // The row's origin is its middle, so the line lies at 16 - 4 = 12 below it, and a text of size
    // 10 is centred at 12 - 4 - 5 = 3.
    const double lineY = headingHeight / 2 - headingGap;
    newText(row, {.text = Pondrel::Utilities::toUpper(zarn->language().translate(text)),
                  .type = type,
                  .position = {0, lineY - headingGap - type.size / 2},
                  .colour = config().primaryColour});
    display()
        .newRect(row, {rowWidth() / 2, lineY}, {rowWidth(), palette::rimWidth})
        ->setFillColour(palette::steel);
}

// The offset is kept until the next scrollTo fits it to the new length.
void ScrollView::clear() {
    _rows->removeChildren();
    _height = 0;
}

double ScrollView::rowWidth() const {
    return _strip->width() - 2 * sideMargin;
}

// With 466 of rows the length is 500. On a screen of 200 the offset then ends at 300, and the
// track of 180 gets a thumb of 72, which at the end reaches from 118 to 190. The margins keep the
// length above zero when there are no rows.
void ScrollView::scrollTo(double offset) {
    const double length = topMargin + _height + bottomMargin;
    _offset = std::clamp(offset, 0.0, std::max(length - screenHeight(), 0.0));
    _rows->y = topMargin - _offset;

    const double track = screenHeight() - 2 * topMargin;
    _thumb->isVisible = length > screenHeight();
    _thumb->setSize({thumbWidth, track * screenHeight() / length});
    _thumb->y = topMargin + track * _offset / length;
}

bool ScrollView::input(const PointerInput& input) {
    // A press halts the list at once but is not taken yet, so a widget under it can still have it.
    if (input.isPress() && _strip->contentBounds().contains(input.position)) {
        stop();
        _drag = {input.position.y, _offset};
        _isManuallyScrolling = true;
        getScreen().setManuallySelectedIndex({});
    }
    if (!_drag) return false;

    const double travel = _drag->pointerY - input.position.y;
    // Once the list has captured the pointer the threshold no longer counts, so it can be dragged
    // back to where it began.
    if (std::abs(travel) < dragThreshold && getScreen().getCaptor() != this) return false;
    getScreen().capturePointer(*this);
    getScreen().setFocus(this);
    // Several records can arrive in a frame, and the release repeats the last one's position.
    const double target = _drag->offset + travel;
    // A last step of 10 leaves a speed of 3.5.
    if (target != _offset) _speed = (target - _offset) * slipperiness;
    scrollTo(target);
    return true;
}

// The one place where a drag ends. The speed is kept, and glide moves the list by it from the next
// update on.
void ScrollView::cancelPress() {
    if (std::exchange(_drag, {})) _isManuallyScrolling = false;
}

void ScrollView::stop() {
    _speed = 0;
    _wheelDistance = 0;
    ui::endStickScroll();
}

void ScrollView::update(double dt) {
    // Under a popup that it is not part of, the list stands still and loses what motion it had
    // left.
    if (zarn->frontend().getCurrentPopup() && !getScreen().isPopup()) return stop();
    followWheel(dt);
    scrollTo(_offset - ui::stickScroll(dt));
    glide(dt);
    revealJumpTarget();
}

void ScrollView::followWheel(double dt) {
    const double turned = ui::wheelScroll();
    if (turned != 0) _isManuallyScrolling = true;
    _wheelDistance -= turned;

    const bool isLastStep = std::abs(_wheelDistance) < 1;
    // With 10 to go and a dt of 1 the step is 3, which leaves 7; a rest below 1 is covered in one
    // go. The cap of 1 keeps a long frame from overshooting.
    const double step = _wheelDistance * (isLastStep ? 1 : std::min(wheelEasing * dt, 1.0));
    _wheelDistance -= step;
    scrollTo(_offset + step);
}

/// The speed also runs down while the list is held still, so that it does not set off on release.
void ScrollView::glide(double dt) {
    if (!_drag) scrollTo(_offset + _speed * dt);
    // The speed falls to zero without changing sign: 3.5 lasts about 35 frames.
    _speed = std::copysign(std::max(std::abs(_speed) - friction * dt, 0.0), _speed);
}

void ScrollView::revealJumpTarget() {
    // The target is taken out first, so one that is not found is dropped and not tried again in
    // each frame.
    const auto id = std::exchange(_jumpTarget, {});
    if (!id) return;
    const auto points = zarn->input().getPointsOfInterest(getScreen().getPOISection());
    const auto point = std::ranges::find(points, *id, &PointOfInterest::id);
    if (point == points.end() || !bounds().contains(point->position())) return;

    const double y = point->position().y;
    const double before = _offset;
    stop();
    // A point between the margins leaves the list alone. On a screen of 200, one at 190 is held to
    // 160, so the list moves on by 30; one at 20 moves it back by 20.
    scrollTo(_offset + y - std::clamp(y, jumpMargin, screenHeight() - jumpMargin));
    // The point has moved with the list, so the cursor has to jump again to land on it.
    if (_offset != before) zarn->input().jumpToPointOfInterest(*point);
    // If that jump sends a PoiJump event of its own, the listener has stored the ID again; without
    // this the next update would repeat the work.
    _jumpTarget.reset();
}

} // namespace adventure::menu
