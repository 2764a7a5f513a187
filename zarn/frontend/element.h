#pragma once

#include "engine/display/group.h"
#include "zarn/pointer_input.h"

namespace adventure::menu {

class Screen;

enum class Phase { Highlighted, Unhighlighted, Pressed, Released };
/// May do anything, even destroy the element that calls it.
using Listener = std::function<void(Phase)>;

/// The listener of a plain button.
Listener onRelease(Callback action);

/// A widget of the menus. Its screen makes it, owns it, and offers it the pointer and the frames.
class Element {
public:
    virtual ~Element() = default;

    const std::string& getID() const { return _id; }
    Screen& getScreen() const { return _screen; }
    const Handle<engine::DisplayObject>& getVisual() const { return _visual; }
    Bounds bounds() const { return _visual->contentBounds(); }

    void show() { _visual->isVisible = true; }
    void hide() { _visual->isVisible = false; }
    void toggle() { _visual->isVisible = !_visual->isVisible; }
    bool isVisible() const { return _visual && _visual->isShown(); }

    /// For the screen, which highlights one element at a time.
    void setHighlighted(bool isHighlighted);
    bool isHighlighted() const { return _isHighlighted; }
    bool isFocus() const;
    /// Whether it counts among the screen's numbered elements.
    virtual bool isSelectable() const { return false; }

    /// Called only while it is visible; true takes the event.
    virtual bool input(const PointerInput&) { return false; }
    /// The release of a press in progress will not arrive.
    virtual void cancelPress() {}
    virtual void update(double /*dt*/) {}
    /// Takes it off the screen for good. Its memory lasts until the end of the tick.
    void destroy();

protected:
    /// Without a visual of its own it is an empty group.
    Element(Screen& screen, std::string id = {}, Listener listener = {},
            const Handle<engine::DisplayObject>& visual = {});

    Handle<engine::Group> group() const { return _visual.as<engine::Group>(); }
    void report(Phase phase) const;
    /// Whether the pointer is on it, or it has been selected by its number.
    bool isHit(const PointerInput& input) const;
    /// Takes the screen's highlight when it is hit.
    bool highlightIfHit(const PointerInput& input);
    /// Lets keys and controllers jump to a part of it.
    void addPointOfInterest(const Handle<engine::DisplayObject>& part, std::string id) const;
    /// Brings the picture up to date with the highlight.
    virtual void paint() {}

private:
    Screen& _screen;
    std::string _id;
    Listener _listener;
    Owned<engine::DisplayObject> _visual;
    bool _isHighlighted = false;
};

} // namespace adventure::menu
