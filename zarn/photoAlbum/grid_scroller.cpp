/*
 * Turns drags, wheel and stick into scroll positions; the glide's speed comes from how far the
 * grid really moved between two updates of a drag.
 */
#include "zarn/photoAlbum/grid_scroller.h"

#include "zarn/ui/scrolling.h"

#include <algorithm>
#include <cmath>

namespace adventure {

void GridScroller::update(PhotoGrid& grid, double dt) {
    if (isDragging()) {
        _speed = (grid.scroll() - std::exchange(_lastScroll, grid.scroll())) * _slippyness;
        return;
    }
    const double distance = _speed * dt - ui::wheelScroll() - ui::stickScroll(dt);
    if (distance != 0) grid.scrollTo(grid.scroll() + distance);
    _speed = std::copysign(std::max(std::abs(_speed) - _friction, 0.0), _speed);
    ui::followJump([&](Point point) { grid.reveal(point); });
}

void GridScroller::beginDrag(const PhotoGrid& grid, Point point) {
    // This sum stays fixed through the drag: taken at scroll 100 and height 300 it is 400, so
    // moving the pointer to 250 scrolls to 150.
    _grip = grid.scroll() + point.y;
    _lastScroll = grid.scroll();
    _speed = 0;
}

void GridScroller::drag(PhotoGrid& grid, const PointerInput& input) {
    if (input.isPress() || input.isHeld() || input.isHover()) {
        grid.scrollTo(*_grip - input.position.y);
    } else {
        _grip.reset();
    }
}

void GridScroller::stop() {
    _grip.reset();
    _speed = 0;
    ui::endStickScroll();
}

} // namespace adventure
