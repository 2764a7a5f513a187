/*
 * Places, measures, draws and removes a node of the display tree. `toParent` and `toContent` work
 * out the transforms from the public fields at each call, so a changed field counts at once.
 * Drawing goes from `draw`, which applies placement, alpha and mask, through `paintWithEffects` to
 * the virtual `paint`. A null `_scene` is what marks an object as removed, so code that needs the
 * scene has to check for that first.
 */
#include "engine/display/display_object.h"

#include "engine/base/diagnostics.h"
#include "engine/display/mask_picture.h"
#include "engine/display/scene.h"

namespace engine {

DisplayObject::DisplayObject() {
    _owner.end();
}

DisplayObject::DisplayObject(Scene& scene)
    : touch(&scene.diagnostics), tap(&scene.diagnostics), _scene(&scene) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::setScale(double scale) {
    xScale = yScale = scale;
}

void DisplayObject::setAnchor(double anchorX, double anchorY) {
    this->anchorX = anchorX;
    this->anchorY = anchorY;
}

Size DisplayObject::size() const {
    return localBounds().size();
}

void DisplayObject::setSize(Size) {}

Bounds DisplayObject::contentBounds() const {
    const Transform map = toContent();
    // An emitter or an empty group has no extent, and gets a box of no size where its origin lies.
    return extent(map).value_or(Bounds::around(map(Point{}), {}));
}

Point DisplayObject::localToContent(Point local) const {
    return toContent()(local);
}

Point DisplayObject::contentToLocal(Point content) const {
    return toContent().inverse()(content);
}

bool DisplayObject::isShown() const {
    return !isRemoved() && isVisible && (!_parent || _parent->isShown());
}

bool DisplayObject::hasFill() const {
    return false;
}

void DisplayObject::setFillColour(Rgba) {}

Handle<Group> DisplayObject::parent() const {
    return _parent ? std::static_pointer_cast<Group>(_parent->shared_from_this()) : nullptr;
}

void DisplayObject::toFront() {
    // `insert` releases the object before placing it again, so this only changes the order.
    if (_parent) _parent->insert(shared_from_this());
}

void DisplayObject::toBack() {
    if (_parent) _parent->insert(0, shared_from_this());
}

void DisplayObject::remove() {
    if (isRemoved()) return;
    // The root is emptied but stays in place.
    if (_scene->root().get() == this) return _scene->root()->removeChildren();

    // `_scene` is null before `retire` runs, so a nested `remove` returns at once. The scene is
    // handed the object before `release` drops the parent's share of it.
    std::exchange(_scene, nullptr)->retire(shared_from_this());
    if (_parent) _parent->release(*this);
    _owner.end();
    _maskPicture.reset();
    touch.clear();
    tap.clear();
    onRemoved();
}

bool DisplayObject::isRemoved() const {
    return _scene == nullptr;
}

const Owner& DisplayObject::owner() const {
    return _owner;
}

std::optional<Bounds> DisplayObject::extent(const Transform& map) const {
    return map(localBounds());
}

bool DisplayObject::contains(Point local) const {
    return localBounds().contains(local);
}

Transform DisplayObject::toParent() const {
    const Transform placement = Transform::placement(position(), rotation, xScale, yScale);
    if (!isAnchored()) return placement;
    // For a box of 100 by 40 around the origin, anchor (0, 0) lies at (-50, -20). Shifting by (50,
    // 20) then puts the top-left corner on `x`, `y`.
    const Point anchor = Transform::onto(localBounds())(Point{anchorX, anchorY});
    return placement * Transform::translation(anchor * -1);
}

Transform DisplayObject::toContent() const {
    return _parent ? _parent->toContent() * toParent() : toParent();
}

void DisplayObject::draw(const Canvas& canvas) const {
    if (!(alpha > 0)) return;
    const Canvas own = canvas.transformed(toParent()).faded(alpha);
    if (!own.transform().isInvertible()) return;

    if (const MaskPicture* masking = maskPicture()) {
        // The mask is placed in the object's own coordinates, so it moves and turns with it.
        // Effects run inside, so the mask also cuts what a blur spreads outwards.
        own.drawMasked(masking->picture, masking->placement(*mask),
                       [this](const Canvas& inner) { paintWithEffects(inner); });
    } else {
        paintWithEffects(own);
    }
}

void DisplayObject::paintWithEffects(const Canvas& canvas) const {
    if (!effect && !modeEffect) return paint(canvas);

    const Bounds area = extent({}).value_or(Bounds{});
    const auto through = [&](const std::optional<Effect>& wanted, Canvas::Painter painter) {
        if (!wanted) return painter;
        // `painter` is captured by value because the parameter is gone by the time the returned
        // painter runs.
        return Canvas::Painter([&, painter](const Canvas& inner) {
            _scene->effects.draw(inner, *wanted, area, painter);
        });
    };
    through(modeEffect, through(effect, [this](const Canvas& inner) { paint(inner); }))(canvas);
}

MaskPicture* DisplayObject::maskPicture() const {
    if (!mask || isRemoved()) return nullptr;
    // A picture that failed to load is kept too, so the file is not tried again at each draw.
    if (!_maskPicture || _maskPicture->path != mask->path) {
        _maskPicture = std::make_unique<MaskPicture>(mask->path, _scene->load(mask->path));
    }
    return _maskPicture->picture ? _maskPicture.get() : nullptr;
}

} // namespace engine
