#pragma once

#include "engine/display/display_object.h"

#include <vector>

namespace engine {

/// Holds other objects, which share its transform, alpha and visibility. Later children are drawn
/// over earlier ones.
class Group : public DisplayObject {
public:
    Group() = default;
    explicit Group(Scene& scene) : DisplayObject(scene), _wasMade(true) {}

    bool anchorChildren = false;

    /// Moves an object here from wherever it was; it keeps its own x, y, scale and rotation.
    /// Inserting into a removed group removes the object.
    void insert(const Handle<DisplayObject>& child);
    void insert(std::size_t index, const Handle<DisplayObject>& child);

    /// A copy, so the group may change while it is walked.
    std::vector<Handle<DisplayObject>> children() const;
    std::size_t numChildren() const;
    void removeChildren();

protected:
    Bounds localBounds() const override;
    std::optional<Bounds> extent(const Transform& map) const override;
    bool isAnchored() const override { return anchorChildren; }
    /// Whether a touch there can reach the children.
    bool contains(Point) const override { return true; }
    void paint(const Canvas& canvas) const override;
    void onRemoved() override;

private:
    friend class Display;
    friend class DisplayObject;
    friend class TouchRouter;

    /// Takes a child out without removing it from the display.
    void release(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> _children;
    /// Tells a removed group from the stand-in that an empty handle leads to.
    bool _wasMade = false;
};

/// A group drawn into a picture of a fixed size, centred on its origin. It clips what it holds,
/// has a fill for effects to work on, and keeps itself up to date.
class Snapshot : public Group {
public:
    Snapshot() = default;
    Snapshot(Scene& scene, Size size) : Group(scene), _size(size) {}

    void setSize(Size size) override { _size = size; }
    bool hasFill() const override { return true; }
    void setFillColour(Rgba colour) override { _tint = colour; }

protected:
    Bounds localBounds() const override { return Bounds::around({}, _size); }
    std::optional<Bounds> extent(const Transform& map) const override;
    bool isAnchored() const override { return true; }
    bool contains(Point local) const override { return localBounds().contains(local); }
    void paint(const Canvas& canvas) const override;

private:
    Size _size;
    Rgba _tint = white;
};

} // namespace engine
