#pragma once

#include "engine/display/shape.h"
#include "zarn/frontend/elements/label.h"
#include "zarn/frontend/elements/slider_range.h"

namespace adventure::menu {

/// A box between two arrows that step its value. It shows a number as a bar that can be dragged,
/// a choice as a text, and a colour as itself.
class Slider : public Element {
public:
    struct Params {
        std::string id{};
        /// The centre of the right-hand arrow; the rest lies to its left.
        Point position{};
        /// The height of the box. All else goes by it.
        double size = 10;
        /// It is not reported.
        Json value{};
        SliderRange range{};
        Type type{};
        Listener listener{};
        std::function<void(const Json&)> onValueChanged{};
    };

    Slider(Screen& screen, Params params);

    void setValue(const Json& value, bool silent = false);
    const Json& getValue() const { return _value; }

    bool isSelectable() const override { return true; }
    bool input(const PointerInput& input) override;
    void cancelPress() override;

private:
    enum class Part { Decrementer, Box, Incrementer };

    Handle<engine::Shape> newArrow(double x, double size, int direction, const std::string& name);
    std::optional<Part> partAt(Point point) const;
    void drag(Point point);
    void release();
    void paint() override;

    SliderRange _range;
    std::function<void(const Json&)> _onValueChanged;
    Json _value;
    std::optional<Part> _hovered;
    std::optional<Part> _pressed;

    Handle<engine::Shape> _decrementer;
    Handle<engine::Shape> _incrementer;
    Handle<engine::Shape> _box;
    Handle<engine::Shape> _fill;
    Handle<engine::Text> _label;
};

} // namespace adventure::menu
