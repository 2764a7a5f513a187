/*
 * Lets the player move wires between numbered holders and powers the inner door when the wiring
 * matches the plan. The _wiring array is the truth and the props only show it: a drag or a used
 * item ends in place(), which changes the array, saves it, redraws every holder and then checks
 * for power. A dragged prop therefore goes back to its own holder, and only the wire's name moves.
 * Holders count from 1 and the array from 0, hence the "- 1" at each lookup.
 */
#include "game/stages/area4/wirePuzzle/wire_puzzle.h"

#include "engine/time/easing.h"

#include <algorithm>
#include <cmath>

namespace game::area4 {
namespace {

/// How much of its height the cover slides up by.
constexpr double coverTravel = 0.9;

} // namespace

void WirePuzzle::onBuild() {
    enterArea("area4", BackTo{cameFrom("area4-door") ? "area4-door" : "area4"});
    for (Prop& holder : props("slot")) {
        holder.setName("|wire holder|");
        if (auto* states = dynamic_cast<States*>(&holder)) {
            // The rest position is noted before any drag can move the prop, for letGo() to put it
            // back.
            _holders.push_back({states, holder.getPosition()});
        }
    }
    // The starting wiring serves until something has been saved, and is then saved itself.
    _wiring = get(currentPositions, startingWiring());
    set(currentPositions, _wiring);
    showHolders();
    onClick("cover", [this] { liftCover(); });
}

void WirePuzzle::liftCover() {
    if (_coverRaised) return;
    // Set before the tween, so a second click cannot lift the cover further. A cover 200 high
    // rises by 180.
    _coverRaised = true;
    Prop& cover = prop("cover");
    tween(cover, {.time = 500ms,
                  .easing = engine::Easing::OutQuad,
                  .y = cover.getY() - coverTravel * cover.getVisual()->contentHeight(),
                  .onComplete = [] { play("area4-coverDrop"); }});
}

void WirePuzzle::onPropTouch(Prop& prop, const PointerInput& input) {
    // holderOf() lets through only slots numbered 1 to 24, which keeps the lookup below inside the
    // array.
    Holder* holder = holderOf(prop);
    // Once the door has power the panel is left as it is.
    if (!holder || isSet(doorOnline)) return;
    const bool holdsWire = _wiring[prop.index() - 1].holdsWire();
    if (input.isPress()) {
        // An empty holder takes the focus too, so that letting go of it can give the hint below.
        // Touches on a prop without the focus are ignored.
        stage().setFocus(prop);
    } else if (stage().getFocus() != &prop) {
        return;
    } else if (input.isHeld()) {
        if (!holdsWire) return;
        prop.setPosition(input.position);
        prop.toFront();
    } else if (!input.isHover()) {
        stage().clearFocus();
        if (holdsWire) {
            letGo(*holder, input.position);
        } else {
            say(script<Wires>().countHeldWires() == Wires::total
                    ? "|A wire can be placed here.|"
                    : "|I think there are still some wires to collect.|");
        }
    }
}

void WirePuzzle::letGo(Holder& holder, Point point) {
    Prop& dragged = *holder.prop;
    // The prop goes home whatever happens next. Dropping "pink2" from holder 1 on an empty holder
    // 7 leaves prop 1 in place, now showing empty, while prop 7 shows the wire.
    dragged.setPosition(holder.rest);
    const std::string wire = _wiring[dragged.index() - 1].wire;
    for (const Holder& other : _holders) {
        // The first other holder under the point takes the wire. If none is hit, the wiring stays
        // as it was.
        if (other.prop == &dragged || !other.prop->isHitAt(point)) continue;
        place(wire, other.prop->index());
        break;
    }
    play("area4-placeWire");
}

bool WirePuzzle::onItemUse(std::string_view item, Prop&, const PointerInput& input) {
    // Only Renwick's eight: nothing else with "wire" in its name goes in a holder.
    const std::optional<std::string> wire = wireOfItem(item);
    if (!wire) return false;
    // Distance sets no limit: the closest empty holder gets the wire even when the drop was far
    // from it.
    const std::optional<int> nearest = nearestEmptyHolder(input.position);
    place(*wire, nearest ? nearest : firstFreeHolder());
    drop(item);
    play("area4-placeWire");
    return true;
}

void WirePuzzle::place(const std::string& wire, std::optional<int> target) {
    if (!target) target = firstFreeHolder();
    if (!target || *target < 1 || *target > holderCount) return;
    Holding& into = _wiring[*target - 1];
    // Found by full name, number included, so no two wires may share one. A wire fresh from the
    // inventory is not found and changes places with nothing, which is why onItemUse() looks for
    // an empty holder.
    const auto elsewhere = std::ranges::find(_wiring, Holding{wire});
    if (elsewhere != _wiring.end() && &*elsewhere != &into) {
        *elsewhere = into.wire.empty() ? Holding{"empty"} : into;
    }
    // Comes after the exchange above, which still needs the old content. With "pink2" in 1 and
    // "blue1" in 7, moving "pink2" to 7 puts "blue1" in 1.
    into.wire = wire;
    set(currentPositions, _wiring);
    showHolders();
    if (!isSet(doorOnline)) checkPower();
}

void WirePuzzle::showHolders() {
    for (const Holder& holder : _holders) {
        const Holding& holding = _wiring[holder.prop->index() - 1];
        // The wire's name is also the name of the state to show. A holder that never had a wire
        // looks like an emptied one.
        holder.prop->setState(holding.holdsWire() ? holding.wire : "empty");
        holder.prop->setName(holding.holdsWire() ? "|wire|" : "|wire holder|");
        holder.prop->setVerb(holding.holdsWire() ? "grab" : "lookAt");
    }
    // A dragged wire was brought to the front, so the screws and then the front go back over it.
    prop("screws").toFront();
    prop("front").toFront();
}

void WirePuzzle::checkPower() {
    // Runs only while doorOnline is unset, so the change of stage is booked once.
    if (!powersTheDoor(_wiring)) return;
    set(doorJustOnline);
    set(doorOnline);
    after(500ms, [] { changeStage("area4-door"); });
}

bool WirePuzzle::onGoToPreviousStage() {
    if (_coverRaised) play("area4-coverDrop");
    // The last one moved ends on top, so the cover lies over the screws and the front.
    for (const char* id : {"front", "screws", "cover"}) prop(id).toFront();
    return false;
}

WirePuzzle::Holder* WirePuzzle::holderOf(const Prop& prop) {
    if (!prop.is("slot")) return nullptr;
    const auto found = std::ranges::find(_holders, &prop, [](const Holder& holder) {
        return static_cast<const Prop*>(holder.prop);
    });
    if (found == _holders.end()) return nullptr;
    const int index = prop.index();
    return index >= 1 && index <= holderCount ? &*found : nullptr;
}

std::optional<int> WirePuzzle::firstFreeHolder() const {
    // Takes the lowest number, whether the holder was emptied or never held a wire.
    for (int index = 1; index <= holderCount; ++index) {
        if (!_wiring[index - 1].holdsWire()) return index;
    }
    return std::nullopt;
}

std::optional<int> WirePuzzle::nearestEmptyHolder(Point point) const {
    std::optional<int> nearest;
    double shortest = 0;
    for (const Holder& holder : _holders) {
        const int index = holder.prop->index();
        if (index < 1 || index > holderCount || _wiring[index - 1].holdsWire()) continue;
        const Point at = holder.prop->getPosition();
        const double distance = std::hypot(at.x - point.x, at.y - point.y);
        // The first candidate is taken whatever its distance, since shortest means nothing until
        // then. On a tie the earlier holder stays.
        if (!nearest || distance < shortest) {
            nearest = index;
            shortest = distance;
        }
    }
    return nearest;
}

} // namespace game::area4
