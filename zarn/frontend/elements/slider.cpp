/*
 * Draws a value between two arrows and turns presses, drags and releases into changes of it. input
 * finds the part under the pointer and keeps the pressed one until the release; drag and release
 * ask the SliderRange for a new value and hand it to setValue, which fits it to the range, redraws
 * and calls back. What is drawn follows from _value, _hovered, _pressed and the highlight.
 */
#include "zarn/frontend/elements/slider.h"

#include "engine/display/display.h"
#include "zarn/frontend/screen.h"

#include <algorithm>

namespace adventure::menu {
namespace {

/// These are in heights of the box. An arrow is drawn smaller than the place that it is hit in.
constexpr double boxLength = 6.5;
constexpr double arrowPlace = 1.3;
constexpr Size arrowShape{0.55, 0.7};

constexpr double cornerRadius = 2;
constexpr double fillInset = 2;
constexpr double pressedArrowScale = 0.75;
constexpr double minimumFill = 0.001;

// Weighs the channels by how bright they look, so that paint can put dark ink on light colours.
// Pure green, at 0.59, is light; pure red, at 0.3, is not.
bool isLight(Rgba colour) {
    return 0.3 * colour.r + 0.59 * colour.g + 0.11 * colour.b > 0.4;
}

} // namespace

Slider::Slider(Screen& screen, Params params)
    : Element(screen, params.id, std::move(params.listener)), _range(std::move(params.range)),
      _onValueChanged(std::move(params.onValueChanged)) {
    const double size = params.size;
    // The origin is the middle of the right arrow's place. At size 10 the box is centred at -39
    // and reaches from -71.5 to -6.5, and the left arrow stands at twice that centre, -78.
    const Point centre{-(boxLength + arrowPlace) * size / 2, 0};
    group()->setPosition(params.position);
    // It makes the element's bounds take in the arrows' places.
    display().newRect(group(), centre, {(boxLength + 2 * arrowPlace) * size, size})->isVisible =
        false;

    _box = display().newRoundedRect(group(), centre, {boxLength * size, size}, cornerRadius);
    _box->strokeWidth = palette::rimWidth;
    _fill = display().newRect(group(), centre - Point{_box->width() / 2 - fillInset, 0},
                              {_box->width() - 2 * fillInset, size - 2 * fillInset});
    // Anchored at its left edge, the bar grows to the right when setValue scales it.
    _fill->anchorX = 0;
    _label =
        newText(group(), {.type = params.type, .position = centre, .align = engine::Align::Centre});
    _incrementer = newArrow(0, size, 1, "increment");
    _decrementer = newArrow(2 * centre.x, size, -1, "decrement");
    // This comes last because setValue and paint touch the label, the fill and both arrows.
    setValue(params.value, /*silent=*/true);
}

Handle<engine::Shape> Slider::newArrow(double x, double size, int direction,
                                       const std::string& name) {
    // The sign turns the arrow's point: at size 10 it reaches 5.5 to the right or to the left.
    const double length = arrowShape.width * size * direction;
    const double height = arrowShape.height * size;
    const auto arrow =
        display().newPolygon(group(), {x, 0}, {{0, 0}, {length, height / 2}, {0, height}});
    addPointOfInterest(arrow, "slider-" + name + "-" + getID());
    return arrow;
}

void Slider::setValue(const Json& value, bool silent) {
    _value = _range.clamped(value);
    _label->setText(_range.isNumeric() ? "" : _range.textOf(_value));
    const double room = _box->width() - 2 * fillInset;
    // A longer text is shrunk to fit: at size 10 the room is 61, so a width of 80 is scaled by
    // about 0.76.
    _label->setScale(_label->width() > room ? room / _label->width() : 1);
    // At the minimum a sliver stays, so that an empty bar still reads as a bar.
    _fill->xScale = std::max(_range.fractionOf(_value), minimumFill);
    _fill->isVisible = _range.isNumeric();
    paint();
    if (!silent && _onValueChanged) _onValueChanged(_value);
}

std::optional<Slider::Part> Slider::partAt(Point point) const {
    if (!bounds().contains(point)) return std::nullopt;
    const Bounds box = _box->contentBounds();
    // The bounds take in the arrows' places, so whatever lies beside the box belongs to an arrow,
    // even off its drawn shape.
    if (point.x < box.xMin) return Part::Decrementer;
    return point.x > box.xMax ? Part::Incrementer : Part::Box;
}

bool Slider::input(const PointerInput& input) {
    _hovered = partAt(input.position);
    // A press in progress goes on being followed when the pointer leaves the slider.
    if (!_hovered && !_pressed) return false;
    getScreen().setFocus(this);

    if (input.isPress()) {
        _pressed = _hovered;
        getScreen().capturePointer(*this);
        report(Phase::Pressed);
    } else if (_pressed) {
        // A number also follows the pointer when the press began on an arrow and has moved onto
        // the box.
        if (_range.isNumeric() && (_pressed == Part::Box || _hovered == Part::Box))
            drag(input.position);
        if (input.isRelease()) release();
    }
    paint();
    return true;
}

void Slider::drag(Point point) {
    const Bounds box = _box->contentBounds();
    const Json value = _range.at((point.x - box.xMin) / box.width());
    // Moving within the same increment gives the same value and calls nobody back.
    if (value != _value) setValue(value);
}

void Slider::release() {
    if (_hovered == Part::Box && !_range.isNumeric()) setValue(_range.cycle(_value));
    // An arrow's step is dropped when the pointer is let go outside the slider.
    if (_hovered && _pressed != Part::Box) {
        setValue(_range.step(_value, _pressed == Part::Incrementer ? 1 : -1));
    }
    cancelPress();
}

// This also ends an ordinary release, after the value has changed. A cancelled press reports
// Released as well, unlike a Button's.
void Slider::cancelPress() {
    if (!std::exchange(_pressed, {})) return;
    paint();
    report(Phase::Released);
}

void Slider::paint() {
    const auto isLit = [this](Part part) {
        // During a press the pressed part stays lit, whatever the pointer is over.
        return isHighlighted() && (_pressed ? _pressed : _hovered) == part;
    };
    const auto paintArrow = [&](const Handle<engine::Shape>& arrow, Part part) {
        arrow->setFillColour(isLit(part) ? inkOf(true) : palette::mist);
        arrow->setScale(_pressed == part ? pressedArrowScale : 1);
    };
    paintArrow(_decrementer, Part::Decrementer);
    paintArrow(_incrementer, Part::Incrementer);

    const Rgba back = _range.colourOf(_value).value_or(palette::deep);
    _box->setFillColour(back);
    _box->strokeColour = isHighlighted() ? inkOf(true) : palette::steel;
    _fill->setFillColour(isHighlighted() ? inkOf(true) : palette::mist);
    _label->setFillColour(isLight(back) ? palette::ink : palette::cream);
}

} // namespace adventure::menu
