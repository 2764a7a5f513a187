#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/pointer_input.h"

#include <vector>

namespace adventure::ui {

class Button;

/// Buttons among which only one is highlighted at a time. It must outlive them.
using ButtonSet = std::vector<Button*>;

struct ButtonParams {
    std::string id{};
    double width = 0;
    double height = 0;
    std::string text{};
    /// A font key.
    std::string font = "interface";
    double fontSize = 18;
    /// A picture below "zarn/assets/".
    std::string icon{};
    Handle<engine::Group> parent{};
    ButtonSet* group = nullptr;
    /// Both are given the id, and may destroy the button.
    std::function<void(const std::string&)> onPress{};
    std::function<void(const std::string&)> onRelease{};
    double x = 0;
    double y = 0;
    double alpha = 1;
    bool isVisible = true;
};

/// A small box with a label or an icon, for the panels over the stage. It listens to nothing: its
/// owner offers it the pointer.
class Button {
public:
    explicit Button(ButtonParams params);
    ~Button();

    const std::string& id() const { return _params.id; }
    const Handle<engine::Group>& getVisual() const { return _visual; }

    /// True when the pointer is over the button, or is still held after pressing it.
    bool input(const PointerInput& input);
    bool contains(Point point) const;
    /// From a press on the button until the next release.
    bool isFocus() const { return _isFocus; }
    void press();
    void release();

    void highlight();
    void unhighlight();
    bool isHighlighted() const { return _isHighlighted; }
    void disable();
    void enable() { _isDisabled = false; }
    bool isDisabled() const { return _isDisabled; }

private:
    void paint();

    ButtonParams _params;
    Owned<engine::Group> _visual;
    Handle<engine::Shape> _box;
    Handle<engine::DisplayObject> _label;
    Handle<engine::DisplayObject> _icon;
    bool _isFocus = false;
    bool _isHighlighted = false;
    bool _isDisabled = false;
    Owner _owner;
};

} // namespace adventure::ui
