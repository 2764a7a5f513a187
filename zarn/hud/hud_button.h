#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "zarn/types.h"

#include <string>

namespace adventure {

/// One of the HUD's buttons: an icon, on a backing if the player wants one.
class HudButton {
public:
    struct Look {
        /// Of the theme's pictures, with its closing slash.
        std::string folder{};
        double size = 0;
        bool isRound = false;
        bool hasBacking = false;
    };
    using Parent = const Handle<engine::Group>&;

    /// A theme may give a button a base: a picture of its own that does not bounce or fade.
    HudButton(std::string name, const Look& look, double scale, Parent parent, Parent baseParent);

    const std::string& name() const { return _name; }
    const Handle<engine::Group>& visual() const { return _visual; }
    /// Its side on the screen.
    double size() const { return _backing->contentWidth(); }
    double iconHeight() const { return _defaultIcon->height(); }
    bool atPosition(Point point) const { return _backing->contentBounds().contains(point); }

    /// These two take the base along.
    void moveTo(Point position);
    void setVisible(bool isVisible);

    void setPressed(bool isPressed);
    /// Shows the pressed icon without a press.
    void setLit(bool isLit);
    void applyModeFilter();

private:
    void paint();

    std::string _name;
    Handle<engine::Group> _visual;
    Handle<engine::Shape> _backing;
    Handle<engine::Shape> _defaultIcon;
    Handle<engine::Shape> _overIcon;
    Handle<engine::Shape> _base;
    bool _isPressed = false;
    bool _isLit = false;
};

} // namespace adventure
