/*
 * Runs one flyer from its creation to its removal. The constructor builds the content, finds a
 * free place and adds corner buttons if the flyer roams freely. Input is offered to the buttons
 * first and then to the flyer's own grip, which moves it, while update keeps outline, buttons,
 * attached pieces and position in step. Other flyers are held by name and looked up through Flyers
 * each time, so one that has been closed is simply skipped.
 */
#include "zarn/flyers/flyer.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/input/input.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/libs/utilities/lists.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"
#include "zarn/ui/panel.h"

#include <ranges>

namespace adventure {
namespace {

namespace Maths = Pondrel::Maths;

constexpr double heldAlpha = 0.75;

} // namespace

Flyer::Flyer(Flyers& flyers, const Handle<engine::Group>& layer, FlyerParams params)
    : _flyers(flyers), _params(std::move(params)), _visual(display().newGroup(layer)) {
    if (const auto* definition = flyers.getFlyerDefinition(getName())) _definition = *definition;
    makeContent();
    // Without content there is nothing to place or register, and _buttons stays empty.
    if (!_content) return;

    _visual->setPosition(clampPosition(flyers.getFreePosition(_visual->size())));
    registerPointOfInterest(_visual, getName());
    ui::applyModeFilterWithin(_content);
    if (isFreeRoaming()) {
        _buttons.emplace(_visual, _content, getName(),
                         [this](FlyerButton which) { onButton(which); });
    }
}

void Flyer::makeContent() {
    const auto* path = std::get_if<engine::FilePath>(&_params.source);
    if (!path) {
        _content = std::get<Handle<engine::Group>>(_params.source);
        _visual->insert(_content);
    } else {
        _content =
            display().newImageRect(_visual, *path, display().imageSize(*path).value_or(Size{}));
    }
    _content->x += _definition.contentOffset;
    // Only a picture from the resource root gets a mask and a traced outline. Without an outline,
    // hits and clamping go by the bounding box.
    if (path && _content && path->root == engine::Root::Resource) {
        zarn->applyMaskOfImage(_content, path->name);
        _outline = Outline::trace(_content, path->name);
    }
}

void Flyer::registerPointOfInterest(const Handle<engine::DisplayObject>& object,
                                    const std::string& id) {
    if (const Stage* stage = zarn->theatre().getCurrentStage()) {
        zarn->input().registerPointOfInterest(stage->getPOISection(), object, "flyer-" + id);
    }
}

void Flyer::scale(double x, std::optional<double> y) {
    _visual->xScale = x;
    _visual->yScale = y.value_or(x);
}

void Flyer::removeButton(FlyerButton which) {
    if (_buttons) _buttons->remove(which);
}

void Flyer::update() {
    // The outline goes first because the clamping at the end reads its bounds.
    if (_outline) _outline->update();
    if (_buttons) _buttons->arrange();
    if (isLeading()) {
        for (const std::string& name : _attachments) {
            Flyer* piece = _flyers.getFlyer(name);
            if (piece && !piece->isHeld()) piece->_visual->alpha = _visual->alpha;
        }
    }
    _visual->setPosition(clampPosition(getCentre()));
}

void Flyer::toFront() {
    _visual->toFront();
    // Each piece goes over the one before it, so walking backwards leaves the first attachment on
    // top, with this flyer beneath them all.
    for (const std::string& name : _attachments | std::views::reverse) {
        if (const Flyer* piece = _flyers.getFlyer(name)) piece->_visual->toFront();
    }
}

Bounds Flyer::boundsAroundCentre() const {
    return _outline ? _outline->bounds() : Bounds::around({}, _visual->contentBounds().size());
}

Point Flyer::clampPosition(Point position) const {
    const auto panel = _flyers.getBounds();
    if (isFreeRoaming() || !panel) return position;
    const Bounds own = boundsAroundCentre();
    // The limits are for the centre: in a panel from 0 to 1000, a flyer reaching 100 to each side
    // may stand from 100 to 900. A leftOffset of 20 lowers the first limit to 80.
    return {Maths::clamp(position.x, panel->xMin - own.xMin - _definition.leftOffset,
                         panel->xMax - own.xMax - _definition.rightOffset),
            Maths::clamp(position.y, panel->yMin - own.yMin, panel->yMax - own.yMax)};
}

bool Flyer::pointInBounds(Point point) const {
    if (_outline) return _outline->pointInBounds(point);
    // The point is turned into local coordinates, so the test also holds for a rotated or scaled
    // flyer.
    return _content && Bounds::around({}, _visual->size()).contains(_visual->contentToLocal(point));
}

bool Flyer::input(const PointerInput& input) {
    if (zarn->photoAlbum().isOpen()) return false;
    if (!_grip && _buttons && _buttons->input(input)) return true;
    // Once gripped, the flyer keeps the pointer even when it leaves the picture, as happens when
    // clamping stops the flyer at the panel's edge.
    if (!_grip && !pointInBounds(input.position)) return false;

    if (input.isPress()) {
        pickUp(input);
    } else if (input.isRelease()) {
        // A release ends the whole grip, even if it was held by two fingers.
        deselect();
    } else if (_grip) {
        _grip->move(input);
        _visual->setPosition(clampPosition(getCentre()));
    }
    return true;
}

void Flyer::pickUp(const PointerInput& press) {
    // A touch during a grip is a further finger, and counts only on a resizable flyer. A press of
    // any other kind starts the grip afresh.
    if (!_grip || !press.wasTouch) {
        _grip.emplace(_visual, press);
    } else if (_params.resizable) {
        _grip->addFinger(press);
    }
    _visual->alpha = heldAlpha;
    toFront();
    zarn->dispatch({ZarnEvent::Kind::FlyerMoved});
}

void Flyer::deselect() {
    _grip.reset();
    if (_buttons) _buttons->letGo();
    _visual->alpha = 1;
    // The attached pieces are restored here too, because update copies the alpha only while this
    // flyer leads.
    for (const std::string& name : _attachments) {
        if (const Flyer* piece = _flyers.getFlyer(name)) piece->_visual->alpha = 1;
    }
}

bool Flyer::tap(const engine::TapEvent& event) {
    if (event.numTaps != 2 || !pointInBounds(event.position)) return false;
    throwAway();
    return true;
}

// Close and Delete remove the flyer, while Rotate is only passed on. Scale does not arrive, as
// CornerButtons keeps it to itself.
void Flyer::onButton(FlyerButton which) {
    if (which != FlyerButton::Rotate) throwAway();
    if (_params.onButton) _params.onButton(which);
}

void Flyer::throwAway() {
    // The list is taken out first, so a detachFlyer during a removal cannot disturb the loop.
    for (const std::string& name : std::exchange(_attachments, {})) _flyers.removeFlyer(name);
    _flyers.removeFlyer(getName());
}

bool Flyer::isLeading() const {
    return _isPrimary || _flyers.getLastTouchedFlyer() == this;
}

void Flyer::attachFlyer(const std::string& name) {
    // Leaving out its own name and duplicates lets lockGroup attach every piece to every other
    // without checking.
    if (name != getName() && !isAttached(name)) _attachments.push_back(name);
}

bool Flyer::isAttached(const std::string& name) const {
    return Pondrel::Utilities::tableContains(_attachments, name);
}

} // namespace adventure
