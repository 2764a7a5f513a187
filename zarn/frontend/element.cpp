/*
 * Ties a widget to its screen: it hangs the visual into the screen's own, tests the pointer
 * against it and passes phases to the listener. highlightIfHit only asks the screen for the focus;
 * the picture and the listener learn of it through setHighlighted.
 */
#include "zarn/frontend/element.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/frontend/screen.h"
#include "zarn/input/input.h"

namespace adventure::menu {

Listener onRelease(Callback action) {
    return [action = std::move(action)](Phase phase) {
        if (phase == Phase::Released) action();
    };
}

Element::Element(Screen& screen, std::string id, Listener listener,
                 const Handle<engine::DisplayObject>& visual)
    : _screen(screen), _id(std::move(id)), _listener(std::move(listener)),
      _visual(visual ? visual : Handle<engine::DisplayObject>(display().newGroup())) {
    screen.getVisual()->insert(_visual);
}

void Element::setHighlighted(bool isHighlighted) {
    // Setting the state that it already has neither repaints nor reports.
    if (std::exchange(_isHighlighted, isHighlighted) == isHighlighted) return;
    paint();
    report(isHighlighted ? Phase::Highlighted : Phase::Unhighlighted);
}

bool Element::isFocus() const {
    return _screen.getFocus() == this;
}

void Element::destroy() {
    _screen.forget(*this);
    _visual->remove();
}

void Element::report(Phase phase) const {
    if (_listener) _listener(phase);
}

bool Element::isHit(const PointerInput& input) const {
    return bounds().contains(input.position) || _screen.getManuallySelectedElement() == this;
}

bool Element::highlightIfHit(const PointerInput& input) {
    if (!isHit(input)) return false;
    // A touch drops the selection by number, which would otherwise go on making the selected
    // element count as hit wherever the pointer is.
    if (input.wasTouch) _screen.setManuallySelectedIndex({});
    _screen.setFocus(this);
    return true;
}

void Element::addPointOfInterest(const Handle<engine::DisplayObject>& part, std::string id) const {
    zarn->input().registerPointOfInterest(_screen.getPOISection(), part, std::move(id));
}

} // namespace adventure::menu
