#pragma once

#include "engine/display/shape.h"
#include "zarn/frontend/element.h"
#include "zarn/frontend/style.h"

namespace adventure::menu {

/// A list as tall as the screen, on a dark strip. It is dragged and glides on, follows the wheel
/// and the console's stick, and brings into view whatever the cursor jumps to. Widgets in its rows
/// stay elements of the screen.
class ScrollView : public Element {
public:
    struct Params {
        double left = 0;
        double width = 0;
    };

    ScrollView(Screen& screen, Params params);

    /// Adds a group below the other rows, with its origin at the middle of its left edge.
    Handle<engine::Group> addRow(double height);
    /// Adds a row with a text in capitals over a line.
    void addHeading(std::string_view text, const Type& type);
    /// Removes the rows. Any widgets in them must have been destroyed.
    void clear();
    /// What the strip's margins leave for a row.
    double rowWidth() const;

    /// How far the list has moved up from its start.
    double getOffset() const { return _offset; }
    /// Stops at either end.
    void scrollTo(double offset);
    /// From a turn of the wheel, or a press, until the end of the next drag.
    bool isManuallyScrolling() const { return _isManuallyScrolling; }

    /// It takes the pointer only once a press has turned into a drag.
    bool input(const PointerInput& input) override;
    void cancelPress() override;
    void update(double dt) override;
    /// For when its screen is hidden.
    void stop();

private:
    struct Drag {
        double pointerY;
        double offset;
    };

    void followWheel(double dt);
    void glide(double dt);
    void revealJumpTarget();

    Handle<engine::Shape> _strip;
    Handle<engine::Shape> _thumb;
    Handle<engine::Group> _rows;
    double _height = 0;
    double _offset = 0;
    /// In units a frame.
    double _speed = 0;
    /// What is still to be travelled of the wheel's last turns.
    double _wheelDistance = 0;
    std::optional<Drag> _drag;
    std::optional<std::string> _jumpTarget;
    bool _isManuallyScrolling = false;
};

} // namespace adventure::menu
