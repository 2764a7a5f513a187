/*
 * Turns what a script points at into a point of the content area, and a point back into words for
 * a script. A target is either a pair of pixels or a prefixed name, and the prefix picks the
 * search: props are probed with the stage's own hit test, while buttons, items and texts are aimed
 * at by the middle of their box. Every search is kept to a reach, which is the screen's bounds
 * unless the caller gives a narrower one. A search that finds nothing usable throws a DriverError,
 * so callers get a point or an exception.
 */
#include "tests/driver/targets.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/notifications/notifications.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace test {
namespace {

using namespace adventure;

/// On the screen, and within the pointer's reach.
bool isOnScreen(Point point, const Bounds& reach) {
    return display().screen().bounds().contains(point) && reach.contains(point);
}

bool isMenuUp() {
    return zarn->frontend().isOpen() || zarn->frontend().getCurrentPopupName();
}

// Menus, popups, locations, hints and the photo album block the stage at every point while they
// are open. The others block it just where they lie, so a prop partly behind the HUD can still be
// clicked beside it.
bool isStageCoveredAt(Point point) {
    return isMenuUp() || zarn->locations().isOpen() || zarn->hints().isOpen() ||
           zarn->photoAlbum().isOpen() || zarn->hud().covers(point) ||
           zarn->notifications().covers(point) || zarn->inventory().covers(point) ||
           zarn->flyers().covers(point);
}

/// A grid of points over a box, those nearest its middle first.
std::vector<Point> pointsOver(const Bounds& box) {
    constexpr int stepsFromMiddle = 10;
    // Ten steps to each side of the middle make 21 by 21 points, and a step is 1/21 of the box. In
    // a box 210 wide the step is 10, so the outermost points lie 100 from the middle, 5 inside the
    // edge.
    const Point step = Point{box.width(), box.height()} * (1.0 / (2 * stepsFromMiddle + 1));
    std::vector<Point> points;
    for (int row = -stepsFromMiddle; row <= stepsFromMiddle; ++row) {
        for (int column = -stepsFromMiddle; column <= stepsFromMiddle; ++column) {
            points.push_back(box.centre() + Point{column * step.x, row * step.y});
        }
    }
    // A stable sort keeps points at equal distances in row order, so the same box gives the same
    // choice on every run.
    std::ranges::stable_sort(points, {}, [&](Point point) {
        return std::hypot(point.x - box.centre().x, point.y - box.centre().y);
    });
    return points;
}

/// `selector` is "ID", "ID[key=value]" or "ID[key=value][key=value]"...
bool matches(const Prop& prop, const std::string& selector) {
    auto bracket = selector.find('[');
    // A prop that fails here is passed over before the brackets are read, so a malformed condition
    // throws only once a prop matches the ID. Without a bracket, `bracket` is npos and the whole
    // selector is the ID.
    if (!prop.is(selector.substr(0, bracket))) return false;
    while (bracket != std::string::npos) {
        const auto equals = selector.find('=', bracket);
        const auto end = selector.find(']', bracket);
        if (equals == std::string::npos || end == std::string::npos || equals > end)
            throw DriverError("expected ID[key=value]");
        const std::string value = selector.substr(equals + 1, end - equals - 1);
        const Json& actual =
            prop.property(selector.substr(bracket + 1, equals - bracket - 1)).json();
        // The value is compared as text and then as JSON, so "[count=3]" matches both the string
        // "3" and the number 3. Text that does not parse as JSON counts as a string.
        if (actual != Json(value) && actual != engine::json::parse(value).value_or(Json(value)))
            return false;
        // In "door[open=true][side=left]" the first `end` is 14, so the next turn starts at the
        // bracket at 15. A condition that closes the selector ends the loop.
        bracket = end + 1 == selector.size() ? std::string::npos : end + 1;
        if (bracket != std::string::npos && selector[bracket] != '[')
            throw DriverError("expected ID[key=value]");
    }
    return true;
}

/// A point of the prop whose neighbours `margin` away, all round, are the prop's too.
std::optional<Point> pointOn(const Prop& prop, const Bounds& reach, double margin) {
    if (!prop.isVisible() || !prop.getHotspot()) return std::nullopt;
    // Scenery is let into the hit test only when the prop sought is scenery itself; otherwise
    // scenery could be the answer in place of the prop.
    const HitFilter filter{.includeScenery = prop.isScenery()};
    const auto isOn = [&](Point point) {
        // The hit test must answer with this very prop, so a point where it finds a different one
        // is rejected.
        return isOnScreen(point, reach) && !isStageCoveredAt(point) &&
               prop.getStage()->getPropAtPosition(point, filter) == &prop;
    };
    const auto isAllOn = [&](Point point) {
        if (!isOn(point)) return false;
        // With no margin the neighbours would be the point itself, so testing them would repeat
        // the same work eight times.
        if (margin == 0) return true;
        // The diagonal neighbours are `margin` away along both axes: with 8 they lie about 11.3
        // from the point.
        for (const Point away : {Point{margin, 0}, Point{-margin, 0}, Point{0, margin},
                                 Point{0, -margin}, Point{margin, margin}, Point{-margin, margin},
                                 Point{margin, -margin}, Point{-margin, -margin}}) {
            if (!isOn(point + away)) return false;
        }
        return true;
    };
    const std::vector<Point> points = pointsOver(prop.getHotspot()->contentBounds());
    // The points are ordered from the middle outwards, so the first that passes is also the most
    // central.
    if (const auto solid = std::ranges::find_if(points, isAllOn); solid != points.end()) {
        return *solid;
    }
    // A prop too small for the margin is still taken where it can be.
    if (const auto edge = std::ranges::find_if(points, isOn); edge != points.end()) return *edge;
    return std::nullopt;
}

Point findProp(const std::string& selector, const Bounds& reach, double margin) {
    // Tells a prop that cannot be clicked from one that is not there, for the message at the end.
    bool exists = false;
    const auto stages = zarn->theatre().getStages();
    // Goes from the last stage to the first and takes the first prop that has a usable point, so a
    // match that is hidden does not stop the search.
    for (const auto& stage : stages | std::views::reverse) {
        if (!stage->isInPlay()) continue;
        for (const Prop& prop : stage->getProps()) {
            if (!matches(prop, selector)) continue;
            exists = true;
            if (const auto point = pointOn(prop, reach, margin)) return *point;
        }
        // Once the primary window's props have been tried, the stages before it in the list are
        // left out.
        if (stage.get() == zarn->theatre().getPrimaryWindow()) break;
    }
    throw DriverError(exists ? "the prop is hidden, disabled, covered or out of reach"
                             : "there is no such prop");
}

/// The point of the box nearest its middle that is within reach, as long as the middle is on the
/// screen.
std::optional<Point> nearMiddleOf(const Bounds& box, const Bounds& reach) {
    const Point middle = box.centre();
    if (!display().screen().bounds().contains(middle)) return std::nullopt;
    // `std::clamp` needs its lower limit not to exceed its upper, which the inner `max` ensures
    // even for a reach turned inside out. With a middle at 110 and a reach ending at 100 the point
    // moves to 100: a box from 90 to 130 still holds it, one from 104 to 116 gives nothing.
    const Point point{std::clamp(middle.x, reach.xMin, std::max(reach.xMin, reach.xMax)),
                      std::clamp(middle.y, reach.yMin, std::max(reach.yMin, reach.yMax))};
    return box.contains(point) ? std::optional(point) : std::nullopt;
}

Point middleOf(const Handle<engine::DisplayObject>& object, const Bounds& reach) {
    if (!object) throw DriverError("there is no such thing");
    if (!object->isShown() || isMenuUp()) throw DriverError("it is hidden or covered");
    const auto point = nearMiddleOf(object->contentBounds(), reach);
    if (!point) throw DriverError("it is off the screen or out of reach");
    return *point;
}

// The object counts as inside itself. The walk ends with a null handle when it passes the topmost
// parent without meeting the ancestor, and that gives false.
bool isInside(Handle<engine::DisplayObject> object, const Handle<engine::DisplayObject>& ancestor) {
    while (object && object != ancestor) object = object->parent();
    return static_cast<bool>(object);
}

Point findText(const std::string& words, const Bounds& reach) {
    const auto layer = zarn->frontend().topLayer();
    const auto texts = display().visibleTexts();
    for (const auto& text : texts | std::views::reverse) {
        // The whole text has to match, not a part of it. While the frontend has a top layer, texts
        // outside that layer are ignored.
        if (text->text() != words || (layer && !isInside(text, layer))) continue;
        if (const auto point = nearMiddleOf(text->contentBounds(), reach)) return *point;
    }
    throw DriverError("no such text can be seen");
}

} // namespace

Point readTarget(Words& words, const engine::Screen* pixelsOf, std::optional<Bounds> reach,
                 double margin) {
    if (words.nextIsNumber()) {
        // Braces fix the order of evaluation from left to right, so the first number read is x.
        const Point pixel{words.number(), words.number()};
        if (!pixelsOf) return display().screen().pixelToContent(pixel);
        // A stage is laid out about the middle of the content area, whatever its shape.
        const Point there = pixelsOf->pixelToContent(pixel);
        // The offset from the middle is what carries over: a point 60 right of a centre at 640
        // lands at 860 on a screen whose centre is at 800.
        const Point middle = display().screen().centre();
        return {there.x - pixelsOf->centre().x + middle.x,
                there.y - pixelsOf->centre().y + middle.y};
    }

    const std::string target = words.word();
    // Only the first colon splits, so "text:Time: 5" looks for "Time: 5". Without a colon, npos +
    // 1 wraps to 0 and the name is the whole word, which then matches no prefix below.
    const std::string name = target.substr(target.find(':') + 1);
    const Bounds within = reach.value_or(display().screen().bounds());
    if (target.starts_with("prop:")) return findProp(name, within, margin);
    if (target.starts_with("hud:")) return middleOf(zarn->hud().getButtons()[name], within);
    if (target.starts_with("item:")) return middleOf(zarn->inventory().getIcon(name), within);
    if (target.starts_with("text:")) return findText(name, within);
    throw DriverError(target + " is not a target");
}

Bounds drawnBoundsOf(const std::string& target) {
    if (!target.starts_with("prop:")) throw DriverError(target + " is not a prop");
    const std::string selector = target.substr(target.find(':') + 1);
    // Unlike `findProp`, this looks through all stages in play without stopping at the primary
    // window, and takes the first match even if it is hidden.
    for (const auto& stage : zarn->theatre().getStages() | std::views::reverse) {
        if (!stage->isInPlay()) continue;
        for (const Prop& prop : stage->getProps()) {
            if (matches(prop, selector)) return prop.getVisual()->contentBounds();
        }
    }
    throw DriverError("there is no such prop");
}

Point placeOf(const std::string& pointOfInterest) {
    for (const auto& point : zarn->input().getPointsOfInterest()) {
        // The ID need only begin with the given text, and invisible points are passed over in
        // favour of later ones.
        if (point.id.starts_with(pointOfInterest) && point.isVisible()) return point.position();
    }
    throw DriverError("nothing called " + pointOfInterest + " can be seen");
}

std::string targetAt(Point point) {
    const Point pixel = display().screen().contentToPixel(point);
    // Two whole numbers with a space between them, as in "640 360", are the form that `readTarget`
    // takes for pixels.
    return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y);
}

} // namespace test
