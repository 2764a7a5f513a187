#pragma once

#include "engine/display/display_object.h"

#include <vector>

namespace engine {

/// Holds other objects, which share its transform, alpha and visibility. Later children are drawn
/// over earlier ones.
class Group : public DisplayObject {
public:
    bool anchorChildren = false;

    /// Moves an object here from wherever it was; it keeps its own x, y, scale and rotation.
    /// Inserting into a removed group removes the object.
    void insert(const Handle<DisplayObject>& child);
    void insert(std::size_t index, const Handle<DisplayObject>& child);

    /// A copy, so the group may change while it is walked.
    std::vector<Handle<DisplayObject>> children() const;
    std::size_t numChildren() const;
    void removeChildren();
};

/// A group drawn into a picture of a fixed size, centred on its origin. It clips what it holds,
/// has a fill for effects to work on, and keeps itself up to date.
class Snapshot : public Group {};

} // namespace engine
