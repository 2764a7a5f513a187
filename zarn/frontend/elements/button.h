#pragma once

#include "engine/display/shape.h"
#include "zarn/frontend/elements/label.h"

namespace adventure::menu {

/// A text that acts when the pointer is released over it.
class Button : public Element {
public:
    struct Params {
        std::string id{};
        std::string text{};
        Type type{};
        /// Of its centre.
        Point position{};
        /// By default that of the text and a margin.
        std::optional<double> width{};
        /// Draws a box around the text.
        bool isBoxed = false;
        Listener listener{};
    };

    /// On either side of the text.
    static constexpr double margin = 4;

    Button(Screen& screen, Params params);

    /// The text's left edge stays where it is.
    void setText(std::string_view text);
    /// Puts the text's left edge at a point.
    void alignLeft(Point point);
    Size size() const { return _back->size(); }

    bool isSelectable() const override { return true; }
    bool input(const PointerInput& input) override;
    void cancelPress() override { _isPressed = false; }
    void press();
    void release();

private:
    void paint() override;

    Handle<engine::Shape> _back;
    Handle<engine::Text> _label;
    bool _isPressed = false;
};

} // namespace adventure::menu
