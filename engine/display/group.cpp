/*
 * Keeps children in drawing order and passes measuring and painting down to them. A child's
 * `_parent` and its place in `_children` change together, in `insert` and `release`, so an object
 * sits in one group at a time.
 */
#include "engine/display/group.h"

#include "engine/render/bounds.h"
#include "engine/render/canvas.h"

namespace engine {

void Group::insert(const Handle<DisplayObject>& child) {
    insert(_children.size(), child);
}

void Group::insert(std::size_t index, const Handle<DisplayObject>& child) {
    if (!child) return;
    if (isRemoved()) return child->remove();

    // This share keeps the object alive while its old parent lets go of it.
    auto object = child->shared_from_this();
    // A group cannot go into itself or its own descendants: the loop of parents would make
    // `toContent` recurse without end.
    for (const DisplayObject* holder = this; holder; holder = holder->_parent) {
        if (holder == object.get()) return;
    }
    if (object->_parent) object->_parent->release(*object);
    object->_parent = this;
    // The index is limited after the release, which may have shortened this same list. With three
    // children, moving the first to index 3 finds two left and puts it at 2, the end.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, _children.size()));
    _children.insert(_children.begin() + place, std::move(object));
}

std::vector<Handle<DisplayObject>> Group::children() const {
    return {_children.begin(), _children.end()};
}

std::size_t Group::numChildren() const {
    return _children.size();
}

// Ends because `remove` has each child released from this list.
void Group::removeChildren() {
    while (!_children.empty()) _children.back()->remove();
}

Bounds Group::localBounds() const {
    return extent({}).value_or(Bounds{});
}

std::optional<Bounds> Group::extent(const Transform& map) const {
    std::optional<Bounds> all;
    for (const auto& child : _children) {
        // Each box is taken after the full map, so a turned child is not boxed twice and made too
        // large.
        if (const auto box = child->extent(map * child->toParent())) {
            all = united(all.value_or(*box), *box);
        }
    }
    return all;
}

void Group::paint(const Canvas& canvas) const {
    for (const auto& child : _children) {
        if (child->isVisible) child->draw(canvas);
    }
}

void Group::onRemoved() {
    removeChildren();
}

void Group::release(DisplayObject& child) {
    child._parent = nullptr;
    // From the top, where most changes are.
    const auto found = std::find_if(_children.rbegin(), _children.rend(),
                                    [&](const auto& held) { return held.get() == &child; });
    // `base()` points one past the element found, hence the extra step. The child must be in the
    // list.
    _children.erase(std::next(found).base());
}

std::optional<Bounds> Snapshot::extent(const Transform& map) const {
    return map(localBounds());
}

void Snapshot::paint(const Canvas& canvas) const {
    Canvas tinted = canvas.faded(_tint.a);
    if (_tint.withAlpha(1) != white) tinted = tinted.recoloured(ColourMatrix::tint(_tint));
    tinted.drawFlattened(localBounds(), [this](const Canvas& inner) { Group::paint(inner); });
}

} // namespace engine
