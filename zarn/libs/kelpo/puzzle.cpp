/*
 * Runs whatever a splash puzzle does regardless of its type, and builds the right type for an
 * entry. The constructor makes two nested groups and listens on the inner one, which derived
 * classes fill through the drawing helpers. open() shows the puzzle and starts the idle timer; a
 * followed touch stops that timer and goes to the derived class, which reports back through
 * onComplete or onFail. Both lead to end(), which sets _hasEnded, fades the puzzle out and then
 * calls onHandOver.
 */
#include "zarn/libs/kelpo/puzzle.h"

#include "engine/display/display.h"
#include "engine/time/timers.h"
#include "engine/time/transitions.h"
#include "zarn/libs/kelpo/puzzles/concentric.h"
#include "zarn/libs/kelpo/puzzles/keypad.h"
#include "zarn/libs/kelpo/puzzles/pattern.h"
#include "zarn/libs/kelpo/puzzles/shape.h"
#include "zarn/libs/kelpo/utils.h"
#include "zarn/libs/pondrel.h"

namespace kelpo {
namespace {

using engine::Point;
using engine::Size;
using Pondrel::display;
using Pondrel::platform;

constexpr double shadowAlpha = 0.25;
constexpr double gridStrokeWidth = 2;
constexpr double borderStrokeWidth = 5;
constexpr double borderCornerRadius = 5;
constexpr double borderScale = 1.25;

void makeHollow(engine::Shape& shape, double strokeWidth) {
    shape.setFill(engine::transparent);
    shape.strokeColour = engine::black;
    shape.strokeWidth = strokeWidth;
}

} // namespace

// Members are built in the order they are declared: _setting has to precede _visual, which needs
// its parent, and _visual has to precede _content.
Puzzle::Puzzle(Setting setting)
    : _setting(std::move(setting)), _visual(display().newGroup(_setting.parent)),
      _content(display().newGroup(_visual)), _onCompleteSound(loadSound("onComplete")),
      _onFailSound(loadSound("onFail")), _onSelectSound(loadSound("onSelect")) {
    _visual->isVisible = false;
    _content->setPosition(display().screen().centre());
    const auto listener = [this](const engine::TouchEvent& touch) {
        // The puzzle is still on screen while it fades, so touches that come after the outcome are
        // dropped here.
        if (_hasEnded) return;
        // The timer is not started again here; a derived class that wants a limit after the first
        // touch calls failUnlessTouched itself.
        _failTimer.cancelAll();
        onTouch(touch);
    };
    followTouches(_content, listener, [this](Point point) { return isOnElement(point); });
}

void Puzzle::open() {
    _visual->isVisible = true;
    failUnlessTouched();
}

void Puzzle::failUnlessTouched(std::optional<engine::Duration> time) {
    // Without this, an earlier timer would keep running and could fail the puzzle before the new
    // time is up.
    _failTimer.cancelAll();
    platform().timers().performWithDelay(
        _failTimer, time.value_or(_setting.config.puzzle.idleTimer), [this] { onFail(); });
}

void Puzzle::onComplete() {
    if (_hasEnded) return;
    // Saved before the fade, so that quitting during it does not lose the step: solving puzzle 3
    // writes 4.
    writeProgress(_setting.index + 1);
    end(_onCompleteSound);
}

void Puzzle::onFail() {
    if (!_hasEnded) end(_onFailSound);
}

void Puzzle::end(const engine::SoundHandle& sound) {
    _hasEnded = true;
    platform().audio().play(_visual->owner(), sound);
    // The group is hidden first, so isOpen() is already false when onHandOver runs.
    const auto handOver = [this] {
        _visual->isVisible = false;
        _setting.onHandOver();
    };
    platform().transitions().to(_visual->owner(), _visual,
                                {.time = 500ms, .alpha = faint, .onComplete = handOver});
}

void Puzzle::playSelectSound() const {
    platform().audio().play(_visual->owner(), _onSelectSound);
}

Puzzle::Group Puzzle::newMark(const Group& parent, const std::function<Shape(const Group&)>& make,
                              double extraOffset) const {
    // The shadow is made first, so that the shape made by the second call lies over it. `make`
    // must therefore return a new shape each time. The shadow moves by half the configured offset,
    // plus extraOffset on both axes.
    const Group mark = display().newGroup(parent);
    const Shape shadow = make(mark);
    shadow->alpha = shadowAlpha;
    shadow->setPosition(shadow->position() + _setting.config.shadowOffset() * 0.5 +
                        Point{extraOffset, extraOffset});
    make(mark);
    return mark;
}

Puzzle::Group Puzzle::newBar(const Group& parent, Size size, Point centre, double angle) const {
    return newMark(parent, [&](const Group& mark) {
        const Shape bar = display().newRect(mark, centre, size);
        bar->setFill(engine::black);
        bar->rotation = angle;
        return bar;
    });
}

Puzzle::Group Puzzle::newDot(const Group& parent, double radius) const {
    return newMark(parent, [&](const Group& mark) {
        const Shape dot = display().newCircle(mark, {}, radius);
        dot->setFill(engine::black);
        return dot;
    });
}

Puzzle::Group Puzzle::newOutline(const Group& parent, bool isCircle, double size,
                                 double strokeWidth, double extraOffset) const {
    const auto make = [&](const Group& mark) {
        // `size` is the full width in both cases, so a circle of size 20 has a radius of 10.
        const Shape outline = isCircle ? display().newCircle(mark, {}, size / 2)
                                       : display().newRect(mark, {}, {size, size});
        makeHollow(*outline, strokeWidth);
        return outline;
    };
    return newMark(parent, make, extraOffset);
}

std::vector<Puzzle::Group> Puzzle::newGrid(GridSize size, bool isCircle) {
    // From centre to centre this is 20 + 2 + 10 = 32. Subtracting the middle cell centres the grid
    // on the content's origin: three columns lie at -32, 0 and 32, four at -48, -16, 16 and 48.
    const double pitch = elementSize + gridStrokeWidth + elementGap;
    const Point middle{(size.columns - 1) / 2.0, (size.rows - 1) / 2.0};
    std::vector<Group> grid;
    grid.reserve(size.count());
    for (int row = 0; row < size.rows; ++row) {
        for (int column = 0; column < size.columns; ++column) {
            grid.push_back(newOutline(_content, isCircle, elementSize, gridStrokeWidth));
            const Point cell{static_cast<double>(column), static_cast<double>(row)};
            grid.back()->setPosition((cell - middle) * pitch);
        }
    }
    // The content is measured once its elements are in place. The frame goes into _visual, so it
    // neither widens the content nor takes part in its touches.
    createBorder({_content->width() * borderScale, _content->height() * borderScale});
    return grid;
}

void Puzzle::createBorder(Size size) {
    newMark(_visual, [&](const Group& mark) {
        const Shape frame =
            display().newRoundedRect(mark, _content->position(), size, borderCornerRadius);
        makeHollow(*frame, borderStrokeWidth);
        return frame;
    });
}

bool Puzzle::isUnder(const Group& element, Point point) {
    // The corners of a square element do not count, as they lie further from its centre than half
    // its width.
    return pointInCircle(point, element->localToContent({}), element->width() / 2);
}

std::optional<std::size_t> Puzzle::elementAt(const std::vector<Group>& grid, Point point) {
    for (std::size_t index = 0; index < grid.size(); ++index) {
        if (isUnder(grid[index], point)) return index;
    }
    return std::nullopt;
}

std::unique_ptr<Puzzle> makePuzzle(const PuzzleEntry& entry, Puzzle::Setting setting) {
    if (const auto* rings = std::get_if<ConcentricEntry>(&entry))
        return std::make_unique<ConcentricPuzzle>(*rings, std::move(setting));
    if (const auto* keypad = std::get_if<KeypadEntry>(&entry))
        return std::make_unique<KeypadPuzzle>(*keypad, std::move(setting));
    if (const auto* pattern = std::get_if<PatternEntry>(&entry))
        return std::make_unique<PatternPuzzle>(*pattern, std::move(setting));
    // The last type is taken without a test, and std::get throws if the entry holds another. A new
    // type in PuzzleEntry needs its own branch above this line.
    return std::make_unique<ShapePuzzle>(std::get<ShapeEntry>(entry), std::move(setting));
}

} // namespace kelpo
