#include "zarn/flyers/grip.h"

#include "zarn/libs/maths/maths.h"

namespace adventure {

namespace Maths = Pondrel::Maths;

Grip::Grip(const Handle<engine::DisplayObject>& object, const PointerInput& press)
    : _object(object), _first{press.id, press.position, press.position}, _isTouch(press.wasTouch),
      _position(object->position()),
      _rotation(object->rotation), _scale{object->xScale, object->yScale} {}

void Grip::addFinger(const PointerInput& press) {
    if (press.id == _first.id) return;
    // The pinch is measured from here, however far the first finger has dragged.
    _first.start = _first.now;
    _second = {press.id, press.position, press.position};
}

void Grip::move(const PointerInput& input) {
    // A console sends its cursor along with the fingers.
    if (input.wasTouch != _isTouch) return;
    if (input.id == _first.id) _first.now = input.position;
    if (_second && input.id == _second->id) _second->now = input.position;

    if (_second) {
        pinch();
    } else {
        _object->setPosition(_position + _first.now - _first.start);
    }
}

void Grip::pinch() {
    _object->setPosition(Maths::centreBetweenVectors(_first.now, _second->now));
    const double distance = Maths::distanceBetweenVectors(_first.now, _second->now);
    if (_first.start == _second->start) {
        // Fingers that came down on one spot have neither a distance nor a heading yet.
        _first.start = _first.now;
        _second->start = _second->now;
    } else if (distance > 0) {
        const double factor =
            distance / Maths::distanceBetweenVectors(_first.start, _second->start);
        _object->xScale = _scale.x * factor;
        _object->yScale = _scale.y * factor;
        _object->rotation = _rotation + Maths::angleBetweenVectors(_first.now, _second->now) -
                            Maths::angleBetweenVectors(_first.start, _second->start);
    }
}

} // namespace adventure
