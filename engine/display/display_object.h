#pragma once

#include "engine/base/signal.h"
#include "engine/display/handle.h"
#include "engine/display/paint.h"
#include "engine/input/events.h"

#include <optional>

namespace engine {

class Canvas;
class Display;
class Group;
class MaskPicture;
class Scene;
struct Transform;

/// A node of the display tree, made by Display. Once removed it is inert: everything can still be
/// read and set, but it never shows again and its listeners and transitions are gone.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    /// An inert object, as an empty Handle leads to.
    DisplayObject();
    virtual ~DisplayObject();

    /// Where the anchor lies in the parent's coordinates.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    /// From 0 (left, top) to 1. A group ignores it unless `anchorChildren` is set.
    double anchorX = 0.5;
    double anchorY = 0.5;
    double alpha = 1;
    bool isVisible = true;
    /// Takes touches and taps even while hidden or wholly transparent.
    bool isHitTestable = false;

    std::optional<Mask> mask;
    /// Applied first. On a group it acts on the group's whole picture.
    std::optional<Effect> effect;
    /// Applied after `effect`: the place for a colour mode, which must not displace an effect.
    std::optional<Effect> modeEffect;

    /// Touches and taps go to the topmost object under them and up through its parents, then to
    /// the objects below, and last to Input's own signals, until a listener answers true.
    Signal<TouchEvent> touch;
    Signal<TapEvent> tap;

    Point position() const { return {x, y}; }
    void setPosition(Point position);
    void setScale(double scale);
    void setAnchor(double anchorX, double anchorY);

    /// The size before this object's own scale and rotation; for a group, that of its children.
    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// Reshapes an object that has a size of its own; a group ignores it.
    virtual void setSize(Size size);

    /// The upright box around the object in content coordinates, hidden children included.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    /// Local coordinates have their origin at the centre of a shape, and at (0, 0) of a group.
    Point localToContent(Point local) const;
    Point contentToLocal(Point content) const;
    /// Whether this object and all its parents are visible.
    bool isShown() const;

    /// Whether the object has a picture of its own, as all but groups and emitters do.
    virtual bool hasFill() const;
    /// Colours a plain shape or a text, and tints a picture.
    virtual void setFillColour(Rgba colour);

    Handle<Group> parent() const;
    void toFront();
    void toBack();

    /// Takes the object, and everything in it, off the display for good.
    void remove();
    bool isRemoved() const;
    /// For callbacks that should end when this object is removed.
    const Owner& owner() const;

protected:
    explicit DisplayObject(Scene& scene);

    /// Null once the object is removed.
    Scene* scene() const { return _scene; }

    /// The box that gives the object its size and its anchor, in its own coordinates.
    virtual Bounds localBounds() const { return {}; }
    /// The box around all that it draws, after `map`; nothing when it takes up no room.
    virtual std::optional<Bounds> extent(const Transform& map) const;
    virtual bool isAnchored() const { return true; }
    /// Whether a touch at a point in its own coordinates is on it.
    virtual bool contains(Point local) const;
    /// Draws the object in its own coordinates, without its alpha, effects and mask.
    virtual void paint(const Canvas&) const {}
    /// Called once a tick after Scene::animate.
    virtual void advance() {}
    virtual void onRemoved() {}

private:
    friend class Group;
    friend class Scene;
    friend class Photographer;
    friend class TouchRouter;

    Transform toParent() const;
    Transform toContent() const;
    /// `canvas` is in the parent's coordinates.
    void draw(const Canvas& canvas) const;
    void paintWithEffects(const Canvas& canvas) const;
    /// Null without a mask that can be used.
    MaskPicture* maskPicture() const;

    Scene* _scene = nullptr;
    Group* _parent = nullptr;
    Owner _owner;
    mutable std::unique_ptr<MaskPicture> _maskPicture;
};

} // namespace engine
