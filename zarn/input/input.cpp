/*
 * Keeps the cursor, the input locks and the current section of points in step with what is on
 * screen. `update` settles the locks, forgets the last jump, picks the section and then the
 * cursor's state. Jumps come from navigation buttons, by direction, or from callers that step
 * through the section by index. They meet in one method, which records the jump, announces it and
 * moves the cursor unless it should be hidden.
 */
#include "zarn/input/input.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/hints.h"
#include "zarn/hud/hud.h"
#include "zarn/input/input_config.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

using Pondrel::cursor;
using Pondrel::settings;

bool isCursorSwitchedOff() {
    return settings().isOn("cursorDisabled") || settings().isOn("debugTrailerModeEnabled");
}

void scaleCursor() {
    const double scale = settings().number("cursorScale", 1);
    // A scale of zero or below falls back to 1, so a bad setting cannot make the cursor vanish or
    // flip.
    cursor().setScale(scale > 0 ? scale : 1);
}

/// The section of whatever is uppermost on the screen.
std::optional<std::string> sectionOnScreen() {
    // The order of these checks is the priority: a popup over an open inventory gives the popup's
    // section. When nothing matches, the empty result makes `update` keep the section it had.
    if (const auto popup = zarn->frontend().getCurrentPopupName()) return "popup-" + *popup;
    if (zarn->photoAlbum().isOpen()) return "photoAlbum";
    if (zarn->hints().isOpen()) return "hints";
    if (zarn->inventory().isOpen()) return "inventory";
    if (zarn->locations().isOpen()) return "locations";
    if (zarn->photoAlbum().hasCanvas()) return "canvas";
    if (zarn->frontend().isOpen()) {
        return "frontend-" + zarn->frontend().getCurrentScreenName().value_or("");
    }
    if (const Stage* stage = zarn->theatre().getCurrentStage()) return stage->getPOISection();
    return std::nullopt;
}

double bearingOf(std::string_view action) {
    if (action == "navigation-right") return 90;
    if (action == "navigation-down") return 180;
    if (action == "navigation-left") return 270;
    // "navigation-up" ends here, as does any unknown action.
    return 0;
}

} // namespace

Input::Input() {
    // The looks are created before the default one is chosen, so that it can be found.
    bindActions();
    createCursorStates();
    cursor().setState(Pondrel::Cursor::defaultState);
    scaleCursor();
}

void Input::update(double) {
    // Releasing a lock may enable the cursor, so this comes before the check that switches it off.
    applyLocks();
    _lastJump.reset();
    if (auto section = sectionOnScreen()) setCurrentPOISection(std::move(*section));
    scaleCursor();
    // Repeated on each update, because a jump enables the cursor without looking at these
    // settings.
    if (isCursorSwitchedOff()) cursor().disable();
    if (Pondrel::input().wasButtonJustPressed("interact") && cursor().isEnabled()) {
        cursor().wakeUp();
    }
}

void Input::button(const Pondrel::ButtonEvent& event) {
    // Only the first press counts, so holding a button down does not repeat the jump.
    if (event.state != ButtonState::JustPressed) return;
    if (event.button.find("navigation") == std::string::npos) return;
    if (Pondrel::input().isButtonPressed("manualCursorMovement")) return;
    jumpToNearestPointOfInterest(bearingOf(event.button));
}

void Input::lockFor(const engine::Owner& owner) {
    _locks.push_back(owner.lifetime());
    applyLocks();
}

// `std::exchange` stores the new state and returns the old one. While locked, hiding and disabling
// are repeated on each call, which overrules anything that enabled input in between; giving back
// happens once, on the change. Opening the menu counts as a release even if locks are alive, and
// they take hold again when it closes.
void Input::applyLocks() {
    std::erase_if(_locks, [](const engine::Lifetime& lock) { return !lock.isAlive(); });
    const bool wasLocked = std::exchange(_isLocked, !_locks.empty() && !zarn->frontend().isOpen());
    if (_isLocked) {
        zarn->hud().hide();
        disable();
    } else if (wasLocked) {
        zarn->hud().show();
        enable();
    }
}

void Input::enable() {
    _isDisabled = false;
    if (!isCursorSwitchedOff()) cursor().enable();
}

void Input::disable() {
    _isDisabled = true;
    cursor().disable();
}

void Input::setCurrentPOISection(std::string section) {
    // `update` sets the section each time, so without this check stepping would start over on
    // every update. Index 0 means that no point has been reached yet.
    if (section == _section) return;
    _section = std::move(section);
    _index = 0;
}

std::string Input::sectionOrCurrent(std::string_view section) const {
    return section.empty() ? _section : std::string(section);
}

void Input::registerPointOfInterest(std::string_view section,
                                    const Handle<engine::DisplayObject>& object, std::string id) {
    const std::string name = sectionOrCurrent(section);
    // A point without a section, object or id is dropped silently.
    if (!name.empty() && object && !id.empty()) _points.add(name, {std::move(id), object});
}

void Input::removePointOfInterest(std::string_view section, std::string_view id) {
    _points.remove(sectionOrCurrent(section), id);
}

void Input::clearPointsOfInterest(std::string_view section) {
    _points.clear(sectionOrCurrent(section));
}

std::vector<PointOfInterest> Input::getPointsOfInterest(std::string_view section) const {
    return _points.in(sectionOrCurrent(section));
}

std::optional<PointOfInterest> Input::getPointOfInterest(std::string_view section,
                                                         int index) const {
    const auto points = getPointsOfInterest(section);
    // Also catches index 0, which is what a section has before any stepping.
    if (index < 1 || index > std::ssize(points)) return std::nullopt;
    return points[static_cast<std::size_t>(index - 1)];
}

bool Input::jumpToPointOfInterest(const PointOfInterest& point) {
    if (!point.isVisible()) return false;
    const bool movesCursor = !zarn->shouldCursorBeHidden();
    if (movesCursor) {
        cursor().enable();
        cursor().wakeUp();
        if (!zarn->frontend().isOpen()) cursor().show();
    }
    const Point position = point.position();
    // The jump is recorded and announced even if the cursor stays hidden, so listeners can still
    // follow it.
    _lastJump = {position, point.id};
    zarn->dispatch({.kind = ZarnEvent::Kind::PoiJump, .id = point.id, .position = position});
    if (movesCursor) cursor().setPosition(position);
    return true;
}

bool Input::jumpToPointOfInterest(std::optional<int> index, std::string_view section) {
    const auto point = getPointOfInterest(section, index.value_or(_index));
    return !point || jumpToPointOfInterest(*point);
}

void Input::jumpToNearestPointOfInterest(double bearing) {
    auto points = getPointsOfInterest();
    if (!zarn->hud().isVisible()) {
        // `points` is a copy, so the HUD's points are left out of this search but stay registered.
        std::erase_if(points, [](const PointOfInterest& point) {
            return point.id.find("hud-") != std::string::npos;
        });
    }
    const double reach = display().screen().contentWidth();
    if (const auto point = nearestPoint(points, cursor().getPosition(), bearing, reach)) {
        jumpToPointOfInterest(*point);
    }
}

// Tries each point at most once, so a section of hidden points ends the loop. With 3 points, going
// forward from 3 gives 4, which wraps to 1; going back from 0 gives -1, which wraps to 3.
void Input::step(int direction) {
    const int count = static_cast<int>(getPointsOfInterest().size());
    for (int tried = 0; tried < count; ++tried) {
        _index += direction;
        if (_index > count) _index = 1;
        if (_index < 1) _index = count;
        if (jumpToPointOfInterest(_index)) return;
    }
}

} // namespace adventure
