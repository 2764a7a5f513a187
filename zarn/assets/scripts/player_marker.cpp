/*
 * Moves a figure between named positions listed in the stage's data and lets it bounce above a
 * shadow, or marks the spot with a ring in subtle mode. The name comes from a saved flag at first,
 * then from the last visited stage, and later from released props and used items; setNamedPosition
 * moves the figure and refresh brings shadow, ring and visibility into line. The bounce runs under
 * _bounceOwner, so that it can be cancelled apart from the rest.
 */
#include "zarn/assets/scripts/player_marker.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/time/timers.h"
#include "engine/time/transitions.h"
#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/props/prop.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {

using Pondrel::settings;

namespace {

constexpr Duration settleTime = 50ms;
constexpr std::string_view positionFlag = "currentPositionName";
/// Circles on the floor are seen at a slant.
constexpr double floorForeshortening = 0.5;

bool isSubtle() {
    return settings().isOn("playerMarkerSubtleMode");
}

bool isSceneTakenOver() {
    return zarn->frontend().isOpen() || zarn->cinematic().isStarted();
}

Duration fallTime() {
    return settings().duration("playerMarkerBounceTime", 1s);
}

} // namespace

void PlayerMarker::onBuild() {
    const auto& figure = prop().getVisual();
    if (!figure) return;
    figure->alpha = settings().number("playerMarkerAlpha", 1);
    figure->setScale(settings().number("playerMarkerScale", 1));
    figure->anchorY = 1;
    // With the anchor at the bottom edge, y is where the figure meets the floor. createRing uses
    // this value, so it must be set first.
    _restingY = figure->y;
    createRing();

    prop().setVerb("talkTo");
    prop().setDescription("@~Yea I'm not going to talk to myself.@~");
    prop().setName("@~yourself@~");
    zarn->events().listen(owner(), [this](const ZarnEvent& event) { onZarn(event); });
    // Comes after createRing, since refresh uses the ring. A flag that holds no string falls back
    // to the default position.
    setNamedPosition(engine::json::as<std::string>(prop().getFlag(positionFlag)).value_or(""));
}

void PlayerMarker::onPostBuild() {
    restartBounce();
    _ring->isVisible = false;
    prop().hide();
    platform().timers().performWithDelay(owner(), settleTime, [this] {
        setNamedPosition(zarn->theatre().getLastVisitedStageID().value_or(""));
        // setNamedPosition has hidden the figure, so it is shown again before refresh copies its
        // visibility to the shadow.
        if (isWanted() && !isSceneTakenOver()) prop().show();
        refresh();
    });
}

void PlayerMarker::onDestroy() {
    _bounceOwner.end();
    _ring.reset();
    _shadow.reset();
}

void PlayerMarker::onPropRelease(Prop& released, Point) {
    if (hasNamedPosition(released.getID())) setNamedPosition(released.getID());
}

bool PlayerMarker::onItemUse(std::string_view item, Prop&, const PointerInput&) {
    if (hasNamedPosition(item)) setNamedPosition(std::string(item));
    return false;
}

void PlayerMarker::onZarn(const ZarnEvent& event) {
    using Kind = ZarnEvent::Kind;
    if (event.kind == Kind::FrontendClosed && isWanted()) prop().show();
    if (event.kind != Kind::PrePhoto && event.kind != Kind::PostPhoto) return;

    if (event.kind == Kind::PrePhoto) {
        // PostPhoto clears this as it reads it, so a PostPhoto without a PrePhoto before it does
        // not show the figure.
        _wasVisible = prop().isVisible();
        prop().hide();
    } else if (std::exchange(_wasVisible, false) && isWanted()) {
        prop().show();
    }
    _shadow->isVisible = prop().isVisible();
    stage().refresh();
}

Property PlayerMarker::positions() const {
    return Property(stage().getData(scriptName));
}

bool PlayerMarker::isWanted() const {
    return settings().isOn("playerMarkerEnabled") && positions();
}

bool PlayerMarker::hasNamedPosition(std::string_view name) const {
    return getNamedPosition(name).has_value();
}

std::optional<Point> PlayerMarker::getNamedPosition(std::string_view name) const {
    const Property position = positions()[name];
    if (!position) return std::nullopt;
    return Point{position["x"].number(), position["y"].number()};
}

void PlayerMarker::setNamedPosition(std::string name) {
    if (name.empty()) name = "default";
    prop().hide();
    if (name != _currentPositionName && positions()) moveTo(name);
    refresh();
}

// A name without a position leaves the figure in place but still becomes the current one and is
// saved.
void PlayerMarker::moveTo(const std::string& name) {
    // Puts the figure back on the old _restingY, so it has to run before the new position is set.
    restartBounce();
    if (const auto position = getNamedPosition(name)) {
        prop().setPositionFromCentre(*position);
        _restingY = prop().getY();
    }
    createShadow();
    _currentPositionName = name;
    prop().setFlag(positionFlag, name);
}

// Can hide the figure but does not show it; a caller that wants it seen calls show() beforehand.
void PlayerMarker::refresh() {
    if (!prop().getVisual()) return;
    if (!_shadow) createShadow();
    scaleShadow();
    // Follows scaleShadow, which brings the shadow to the front, so that the figure ends up above
    // it.
    prop().toFront();

    const bool mayShow = isWanted() && !isSceneTakenOver();
    if (prop().isVisible() && (!mayShow || isSubtle())) prop().hide();
    _shadow->isVisible = prop().isVisible();
    _ring->isVisible = mayShow && isSubtle() && _currentPositionName;
    if (_ring->isVisible) {
        _ring->setPosition(prop().getPosition());
        _ring->toFront();
    }
}

// rise and fall start each other on completion, until _bounceOwner is cancelled or subtle mode is
// on. With the default fall time of 1 s, going up takes 250 ms.
void PlayerMarker::rise() {
    if (isSubtle()) return;
    platform().transitions().to(_bounceOwner, prop().getVisual(),
                                {.time = fallTime() / 4,
                                 .easing = engine::Easing::OutQuad,
                                 .y = _restingY - jumpHeight(),
                                 .onComplete = [this] { fall(); }});
}

void PlayerMarker::fall() {
    platform().transitions().to(_bounceOwner, prop().getVisual(),
                                {.time = fallTime(),
                                 .easing = engine::Easing::OutBounce,
                                 .y = _restingY,
                                 .onComplete = [this] { rise(); }});
}

void PlayerMarker::restartBounce() {
    _bounceOwner.cancelAll();
    // A bounce cancelled in mid-air would otherwise leave the figure above the floor.
    prop().setPosition({prop().getX(), _restingY});
    if (settings().isOn("playerMarkerBounceEnabled")) {
        platform().timers().performWithDelay(_bounceOwner, settleTime, [this] { rise(); });
    }
}

double PlayerMarker::jumpHeight() const {
    return prop().getVisual()->contentHeight() * settings().number("playerMarkerBounceDistance");
}

// A quarter of the width as radius makes the circle half as wide as the figure: a width of 40
// gives a radius of 10.
Handle<engine::Shape> PlayerMarker::newFootprint() const {
    const auto& figure = prop().getVisual();
    return display().newCircle(figure->parent(), {figure->x, _restingY},
                               figure->contentWidth() / 4);
}

void PlayerMarker::createShadow() {
    if (!prop().getVisual() || !settings().isOn("playerMarkerShadowEnabled")) return;
    _shadow = newFootprint();
    _shadow->setFillColour(engine::black.withAlpha(prop().getAlpha() / 2));
}

void PlayerMarker::scaleShadow() {
    if (!_shadow) return;
    constexpr double scaleAtRest = 0.1;
    // Smallest at rest, 0.1, and full size at the top of the jump. Up is towards lower y, hence
    // _restingY minus the jump height.
    _shadow->xScale = Pondrel::Maths::normaliseAcrossRanges(
        prop().getY(), _restingY, _restingY - jumpHeight(), scaleAtRest, 1);
    _shadow->yScale = _shadow->xScale * floorForeshortening;
    _shadow->toFront();
}

void PlayerMarker::createRing() {
    _ring = newFootprint();
    _ring->yScale = floorForeshortening;
    _ring->setFillColour(engine::transparent);
    _ring->strokeWidth = 1;
    _ring->strokeColour = engine::white.withAlpha(0.75);
    _ring->isVisible = false;
}

} // namespace adventure
