/*
 * Turns mouse, stick and touch input into one point for the frame and moves the on-screen cursor
 * to it. track drops a jump that the mouse has ended, reads position(), adds the stick movement
 * and places the cursor. noteTouch stores a finger in _touch between frames, and followTouch later
 * puts the cursor under it or puts the cursor to sleep on stages that do without one. Since
 * position() reads the cursor itself on sticks and TV, the cursor's place is also the memory from
 * which the next frame's movement starts.
 */
#include "zarn/core/pointer.h"

#include "engine/window/window.h"
#include "zarn/chapters/chapters.h"
#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/core/core_flags.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/input/input.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/device/device.h"
#include "zarn/libs/input/input.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/photoAlbum/photo_album.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <cmath>

namespace adventure {
namespace {

using Pondrel::cursor;
using Pondrel::device;
using Pondrel::settings;
using Pondrel::ThumbStick;

constexpr double stickDeadZone = 0.1;
constexpr double drawingSpeedFactor = 0.5;

bool isTrailerMode() {
    return settings().isOn("debugTrailerModeEnabled");
}

// A console simulator counts as a mouse device instead, through usesMouse().
bool usesSticks() {
    return device().isConsole() && !device().isSimulator();
}

bool usesMouse() {
    return device().isDesktop() || device().isWeb() || (device().isConsole() && !usesSticks());
}

// The negative button wins when both are held.
double padAxis(std::string_view negative, std::string_view positive) {
    if (Pondrel::input().isButtonPressed(negative)) return -1;
    return Pondrel::input().isButtonPressed(positive) ? 1 : 0;
}

} // namespace

Pointer::Pointer() {
    zarn->events().listen(_owner, [this](const ZarnEvent& event) { onZarn(event); });
}

void Pointer::onZarn(const ZarnEvent& event) {
    if (event.kind != ZarnEvent::Kind::PoiJump) return;
    // The mouse position is kept as a reference, since a jump doesn't move the real mouse. With
    // the mouse resting at {10, 10}, position() answers the target until the mouse reads anything
    // else, and track() then drops the jump.
    _jump = Jump{event.position, Pondrel::input().getMousePosition()};
}

std::optional<Point> Pointer::position() const {
    if (usesMouse()) return _jump ? _jump->target : Pondrel::input().getMousePosition();
    if (device().isTV() || usesSticks()) return cursor().getPosition();
    return std::nullopt;
}

std::optional<Point> Pointer::track(double dt) {
    if (_jump && _jump->mouse != Pondrel::input().getMousePosition()) _jump.reset();
    std::optional<Point> point = position();
    if (!point) return std::nullopt;

    // With a mouse or on TV this stays true, so the cursor is shown each frame it may be. With
    // sticks at rest it turns false, which leaves an idle cursor alone.
    bool hasMoved = true;
    if (usesSticks()) {
        const auto movement = stickMovement(dt);
        hasMoved = movement.has_value();
        if (movement) {
            point = *point + *movement;
            // A stick takes over from a finger; otherwise followTouch() would pull the cursor back
            // to the touch later.
            _touch.reset();
        }
    }

    // While input is disabled, sticks may still show the cursor but can't move it. The moved point
    // is returned all the same, yet it doesn't add up over frames, because the next one starts
    // from the cursor again.
    const bool isFree = !zarn->input().isDisabled() && !zarn->cinematic().isStarted();
    if (hasMoved && (isFree || usesSticks()) && mayShowCursor()) {
        cursor().enable();
        cursor().show();
        if (isFree) cursor().setPosition(*point);
    }
    return point;
}

std::optional<Point> Pointer::stickMovement(double dt) {
    auto& input = Pondrel::input();
    const bool isLeftHanded = settings().isOn("accessibilityLeftHanded");
    const Point primary = input.getStickValues(isLeftHanded ? ThumbStick::Right : ThumbStick::Left);
    // A reference, unlike the primary stick, because the pad's values are written back through it.
    Point& secondary = input.getStickValues(isLeftHanded ? ThumbStick::Left : ThumbStick::Right);
    // Stored, so that whatever else reads the stick (a scrolling list) follows the pad too, until
    // the stick itself next moves.
    if (input.isButtonPressed("manualCursorMovement")) {
        secondary = {padAxis("navigation-left", "navigation-right"),
                     padAxis("navigation-up", "navigation-down")};
    }

    // Both sticks add to one movement, and it stays empty while both tilts are under the dead
    // zone. A stick at {0.5, 0} with sensitivity 200 and a dt of 0.02 adds 0.5 * 200 * 0.02 = 2 to
    // x.
    std::optional<Point> movement;
    const auto addStick = [&](Point stick, std::string_view sensitivity) {
        const double tilt = std::hypot(stick.x, stick.y);
        if (tilt < stickDeadZone) return;
        const double speed = tilt > stickDeadZone ? settings().number(sensitivity, 1) : 0;
        movement = movement.value_or(Point{}) + stick * (speed * dt);
    };
    addStick(primary, "inputPrimaryJoystickSensitivity");
    addStick(secondary, "inputSecondaryJoystickSensitivity");
    if (!movement) return std::nullopt;

    if (zarn->photoAlbum().hasCanvas() && input.isButtonPressed("interact")) {
        movement = *movement * drawingSpeedFactor;
    }
    // Inverted after the sum, so the setting applies to both sticks and to the pad.
    if (settings().isOn("inputInvertX")) movement->x = -movement->x;
    if (settings().isOn("inputInvertY")) movement->y = -movement->y;
    return movement;
}

void Pointer::noteTouch(const PointerInput& input) {
    // Only a finger's press starts a touch, but once one is in progress any input replaces it, so
    // that its release reaches followTouch().
    if (_touch || (input.wasTouch && input.isPress())) _touch = input;
    cursor().enable();
    if (input.wasTouch) cursor().hide();
    if (!shouldCursorBeHidden()) cursor().setPosition(input.position, cursor().isIdle());
}

// False for a cursor that is already disabled, so followTouch() doesn't disable it again until
// something has enabled it.
bool Pointer::shouldCursorBeHidden() const {
    return !zarn->frontend().isOpen() && cursor().isEnabled() &&
           zarn->theatre().cursorShouldBeDisabledInCurrentStage();
}

bool Pointer::mayShowCursor() const {
    return !isTrailerMode() && !zarn->flags().isSet(coreFlags::manuallyScrolling) &&
           !shouldCursorBeHidden();
}

void Pointer::updateCursor() {
    if (!isTrailerMode()) cursor().update();
}

void Pointer::applyPreferences() {
    const Stage* stage = zarn->theatre().getCurrentStage();
    const bool isOnChapterCard =
        stage && stage->getID() == Chapters::cardStageID && !zarn->frontend().isOpen();
    if (isOnChapterCard) cursor().hide();

    if (settings().isOn("cursorDisabled") || isTrailerMode()) {
        // With the game's cursor off, the system's pointer must be visible, or a mouse user would
        // see neither.
        cursor().disable();
        platform().window().setPointerVisible(true);
    } else if (device().isDesktop() && !device().isWindows()) {
        platform().window().setPointerVisible(false);
    }
}

void Pointer::followTouch() {
    if (_touch && !device().isDesktop()) {
        // The release is cleared here and not in noteTouch(), so _touch lasts until the end of the
        // frame in which it arrived.
        if (_touch->isRelease() || _touch->phase == ButtonState::Released) {
            _touch.reset();
        } else {
            cursor().hide();
            if (!shouldCursorBeHidden()) cursor().setPosition(_touch->position, cursor().isIdle());
        }
    }
    if (shouldCursorBeHidden()) {
        cursor().sleep(/*immediate=*/true);
        cursor().disable();
    }
}

} // namespace adventure
