#pragma once

#include "zarn/flyers/flyer_params.h"
#include "zarn/ui/button.h"

#include <array>

namespace adventure {

/// The four buttons around a free-roaming flyer. Dragging two of them turns and resizes it.
class CornerButtons {
public:
    /// `onRelease` hears of every button but Scale.
    CornerButtons(const Handle<engine::Group>& flyer, const Handle<engine::DisplayObject>& content,
                  const std::string& flyerName, std::function<void(FlyerButton)> onRelease);

    /// Puts them at the corners, over whatever has been added to the flyer.
    void arrange();
    bool input(const PointerInput& input);
    void remove(FlyerButton which);
    /// The one that is being held.
    std::optional<FlyerButton> focus() const { return _held; }
    void letGo();

private:
    ui::Button& button(FlyerButton which) { return *_buttons[static_cast<std::size_t>(which)]; }
    void grab(FlyerButton which, Point pointer);
    void drag(Point pointer);

    Handle<engine::Group> _flyer;
    Handle<engine::DisplayObject> _content;
    Size _contentSize;
    std::function<void(FlyerButton)> _onRelease;
    std::array<std::optional<ui::Button>, 4> _buttons;

    std::optional<FlyerButton> _held;
    double _rotateOrigin = 0;
    struct ScaleOrigin {
        Point anchor{};
        Point scale{};
        double distance = 0;
    };
    ScaleOrigin _scaleOrigin;
};

} // namespace adventure
