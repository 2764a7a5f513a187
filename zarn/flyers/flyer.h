#pragma once

#include "zarn/flyers/corner_buttons.h"
#include "zarn/flyers/flyers_config.h"
#include "zarn/flyers/grip.h"
#include "zarn/flyers/outline.h"

namespace adventure {

class Flyers;

/// One loose document over the stage, made by Flyers. A panel flyer stays inside the panel; a
/// free-roaming one goes anywhere and has corner buttons.
class Flyer {
public:
    Flyer(Flyers& flyers, const Handle<engine::Group>& layer, FlyerParams params);

    /// Lets a controller reach a flyer, or a part of one, on the current stage.
    static void registerPointOfInterest(const Handle<engine::DisplayObject>& object,
                                        const std::string& id);

    const std::string& getName() const { return _params.name; }
    /// Its creator may add a frame to this.
    const Handle<engine::Group>& getVisual() const { return _visual; }
    /// Empty when the picture could not be loaded.
    const Handle<engine::DisplayObject>& getContent() const { return _content; }
    Point getCentre() const { return _visual->position(); }
    bool isFreeRoaming() const { return _params.freeRoaming; }
    void scale(double x, std::optional<double> y = {});
    void removeButton(FlyerButton which);

    void update();
    void toFront();
    /// The nearest position at which it lies inside the panel.
    Point clampPosition(Point position) const;

    bool pointInBounds(Point point) const;
    bool input(const PointerInput& input);
    /// A double tap throws it away.
    bool tap(const engine::TapEvent& event);
    /// Removes it, along with the pieces attached directly to it.
    void throwAway();
    /// Whether it is being moved, turned or resized.
    bool isHeld() const { return _grip || (_buttons && _buttons->focus()); }
    void deselect();

    void markAsPrimary(bool isPrimary) { _isPrimary = isPrimary; }
    bool isPrimary() const { return _isPrimary; }
    /// Whether the pieces joined to it go where it goes.
    bool isLeading() const;

    void attachFlyer(const std::string& name);
    void detachFlyer(const std::string& name) { std::erase(_attachments, name); }
    bool isAttached(const std::string& name) const;

private:
    void makeContent();
    void onButton(FlyerButton which);
    void pickUp(const PointerInput& press);
    Bounds boundsAroundCentre() const;

    Flyers& _flyers;
    FlyerParams _params;
    FlyerDefinition _definition;
    Owned<engine::Group> _visual;
    Handle<engine::DisplayObject> _content;
    std::optional<Outline> _outline;
    std::optional<CornerButtons> _buttons;
    std::optional<Grip> _grip;
    std::vector<std::string> _attachments;
    bool _isPrimary = false;
};

} // namespace adventure
