#pragma once

#include "engine/display/group.h"
#include "zarn/pointer_input.h"

namespace adventure::ui {

struct ScrollBarParams {
    std::string id{};
    double width = 0;
    double height = 0;
    Handle<engine::Group> parent{};
    /// Given the value while the thumb is dragged.
    std::function<void(double)> onMove{};
    double x = 0;
    double y = 0;
    bool isVisible = true;
};

/// An upright track with a thumb. Its value runs from 0 at the top to -1 at the bottom; the thumb
/// goes by the magnitude, so an owner may as well count up to 1.
class ScrollBar {
public:
    explicit ScrollBar(ScrollBarParams params);

    const std::string& id() const { return _params.id; }
    const Handle<engine::Group>& getVisual() const { return _visual; }

    void set(double value);
    std::optional<double> get() const { return _value; }

    /// True when the pointer is over the bar, or is dragging it.
    bool input(const PointerInput& input);
    bool isFocus() const { return _isFocus; }

    void highlight() { _isHighlighted = true; }
    void unhighlight() { _isHighlighted = false; }
    bool isHighlighted() const { return _isHighlighted; }
    void disable();
    void enable() { _isDisabled = false; }
    bool isDisabled() const { return _isDisabled; }

private:
    ScrollBarParams _params;
    Owned<engine::Group> _visual;
    Handle<engine::DisplayObject> _track;
    Handle<engine::DisplayObject> _thumb;
    std::optional<double> _value;
    bool _isFocus = false;
    bool _isHighlighted = false;
    bool _isDisabled = false;
};

} // namespace adventure::ui
