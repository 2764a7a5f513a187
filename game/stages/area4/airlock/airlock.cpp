/*
 * Runs an airlock whose inner door and sea door must not stand open together. The flags doorOpen
 * and bigDoorOpen hold its state, while _isMoving holds off the doors, the button and the way out
 * during a change. Flooding plays the water forwards and then the sea door; draining plays the
 * door backwards and then the water. Each animation's listener starts the next step when it ends,
 * and tells flooding from draining by the animation's direction.
 */
#include "game/stages/area4/airlock/airlock.h"
#include "game/scripts/takes.h"

#include "game/scripts/diving_suit.h"
#include "zarn/libs/random/random.h"
#include "zarn/props/animation.h"
#include "zarn/theatre/theatre.h"

namespace game::area4 {
namespace {

constexpr std::string_view seaDoorOpenCaption = "|That won't work with the big door open.|";

double squeakPitch() {
    // Dividing by 100.0 keeps the fraction: a draw of 92 gives 0.92.
    return Pondrel::random().inRange(85, 115) / 100.0;
}

} // namespace

void Airlock::onBuild() {
    // The way back is the inner doorway, so there is no back.
    enterArea("area4");
    water().setListener([this](const Animation::Report& report) { onWater(report); });
    seaDoor().setListener([this](const Animation::Report& report) { onSeaDoor(report); });
    for (Animation* animation : {&water(), &seaDoor()}) {
        animation->stop();
        animation->hide();
    }
    // All of these start hidden, so that showInnerDoor and showSeaDoorOpen need only show what the
    // flags call for.
    for (const char* id : {"opening", "closedDoor", "rightDoorOpen", "doorGap", "actualDoor"}) {
        prop(id).hide();
    }
    if (isSet(bigDoorOpen) && !cameInFromTheSea()) {
        // Whoever comes in by the lab, having left by the map, finds that the airlock drained
        // behind them: the sea door is never open with the inner one.
        set(bigDoorOpen, false);
    }
    showInnerDoor();
    // This and the bubbles must be hidden before showSeaDoorOpen, which shows both again.
    prop("buttonUnderWater").hide();
    prop("diverBubbles").hide();
    if (isSet(bigDoorOpen)) showSeaDoorOpen();
    startSwimmer("sharkAnim1");
    startSwimmer("mantaRayAnim1");
    // Alpha is used because the timers in startSwimmer will show the swimmers whether the sea door
    // is open or not.
    if (!isSet(bigDoorOpen)) {
        prop("sharkAnim1").setAlpha(unseen);
        prop("mantaRayAnim1").setAlpha(unseen);
    }

    onClick("opening", [this] {
        // While the water still moves, the airlock is neither flooded nor dry.
        if (!_isMoving) changeStage("area5-inWater-mid");
    });
    onClick("closedDoor", [this] { openInnerDoor(); });
    onClick("actualDoor", [this] { closeInnerDoor(); });
    for (const char* id : {"button", "buttonUnderWater"}) {
        onPress(id, [](Prop& button) {
            button.setLit(true);
            if (button.is("buttonUnderWater")) button.toFront();
        });
        onClick(id, [this](Prop& button) { pressButton(button); });
    }
}

bool Airlock::cameInFromTheSea() {
    // A game opened here was saved here, as the airlock stood.
    return cameFrom("area5-inWater-mid") || !zarn->theatre().getLastVisitedStageID();
}

void Airlock::showInnerDoor() {
    if (isSet(doorOpen)) {
        prop("rightDoorOpen").show();
        prop("actualDoor").setVerb("close");
        prop("doorGap").show();
        prop("actualDoor").show();
        prop("wheelTurn").hide();
    } else {
        prop("closedDoor").show();
    }
}

void Airlock::showSeaDoorOpen() {
    // The door's pictures show only the door, so the water stands behind it as it was left.
    water().show();
    // The last frame is the finished state, so the room appears flooded without playing the
    // animation through. The sea door is treated likewise below.
    water().setFrame(water().countFrames(), true);
    seaDoor().show();
    for (const char* id : {"bigDoor", "wheelTurn", "button"}) prop(id).hide();
    prop("opening").show();
    prop("buttonUnderWater").show();
    play(underWater, {.loops = Pondrel::loopForever});
    seaDoor().setFrame(seaDoor().countFrames(), true);
    showBubbles(true);
}

void Airlock::showBubbles(bool flooded) {
    // The suit's breath rising past the faceplate: without it the flooded airlock, lit the same,
    // reads as dry.
    auto& bubbles = prop("diverBubbles");
    if (!flooded) {
        bubbles.hide();
        return;
    }
    bubbles.show();
    bubbles.toFront();
}

// Repeats for as long as the swimmer's runs end: a first wait of one to six seconds, a run, then
// seven to ten seconds out of sight before the next.
void Airlock::startSwimmer(std::string_view id) {
    auto& swimmer = prop<Animation>(id);
    swimmer.onEnded([this, &swimmer] {
        swimmer.hide();
        swimmer.stop();
        after(randomInRange(7000ms, 10000ms), [&swimmer] {
            swimmer.show();
            swimmer.resume();
        });
    });
    swimmer.stop();
    swimmer.hide();
    after(randomInRange(1000ms, 6000ms), [&swimmer] {
        swimmer.show();
        swimmer.resume();
    });
}

void Airlock::openInnerDoor() {
    if (isSet(bigDoorOpen)) {
        say(seaDoorOpenCaption);
        return;
    }
    if (_isMoving) return;
    // doorOpen is not set until the wheel has turned for 500 ms, so this is what keeps the button
    // from flooding the room meanwhile.
    _isMoving = true;
    play(metalSqueak(), {.pitch = squeakPitch()});
    prop("wheelTurn").hide();
    after(500ms, [this] {
        _isMoving = false;
        play("area4-doorOpen");
        set(doorOpen);
        prop("rightDoorOpen").show();
        prop("rightDoorOpen").toFront();
        prop("doorGap").show();
        prop("actualDoor").show();
        prop("closedDoor").hide();
    });
}

void Airlock::closeInnerDoor() {
    if (isSet(bigDoorOpen)) {
        say(seaDoorOpenCaption);
        return;
    }
    if (_isMoving) return;
    if (!isSet(doorOpen)) return;
    _isMoving = true;
    play("area4-doorOpen");
    set(doorOpen, false);
    for (const char* id : {"rightDoorOpen", "doorGap", "actualDoor"}) prop(id).hide();
    prop("closedDoor").show();
    play("area4-doorClose");
    after(500ms, [this] {
        _isMoving = false;
        play(metalSqueak(), {.pitch = squeakPitch()});
        prop("wheelTurn").show();
    });
}

void Airlock::pressButton(Prop& button) {
    // Comes before the check for movement, because a press lights the button even while the
    // airlock is busy.
    button.setLit(false);
    if (_isMoving) return;
    // Draining needs no suit. Flooding needs the inner door shut first, and then the suit.
    if (isSet(bigDoorOpen)) {
        drain();
    } else if (isSet(doorOpen)) {
        say("|It won't work with the internal door open.|");
    } else if (script<DivingSuit>().isWearingSuit()) {
        flood();
    } else {
        say("|I'll need a diving suit before I press that.|");
    }
}

// bigDoorOpen is set as the water starts, not when the door has opened, so _isMoving must bar the
// way out until seaDoorOpened.
void Airlock::flood() {
    _isMoving = true;
    set(bigDoorHasBeenOpened);
    set(bigDoorOpen);
    for (const char* id : {"buttonUnderWater", "button", "bigDoor", "wheelTurn"}) prop(id).hide();
    play("area4-waterFill");
    water().setDirection(Animation::forwards);
    // The door is wound back and turned forwards now, since onWater merely shows and resumes it;
    // after an earlier drain it would still be set to run backwards.
    seaDoor().setFrame(1, true);
    seaDoor().setDirection(Animation::forwards);
    water().show();
    water().setFrame(1, true);
    water().resume();
}

void Airlock::drain() {
    _isMoving = true;
    // A swimmer's pending timer may still show and resume it, so alpha keeps it out of sight until
    // seaDoorOpened.
    for (const char* id : {"sharkAnim1", "mantaRayAnim1"}) {
        prop(id).setAlpha(unseen);
        prop<Animation>(id).pause();
    }
    set(bigDoorOpen, false);
    play("area4-doorOpen");
    prop("buttonUnderWater").hide();
    prop("button").hide();
    seaDoor().setDirection(Animation::backwards);
    seaDoor().show();
    seaDoor().setFrame(seaDoor().countFrames(), true);
    seaDoor().resume();
    // The water is only made ready here; onSeaDoor sets it moving once the door has shut.
    water().setDirection(Animation::backwards);
    water().setFrame(water().countFrames(), true);
}

void Airlock::onWater(const Animation::Report& report) {
    if (report.phase != Animation::Report::Phase::Ended) return;
    water().stop();
    // Backwards means that the room has just emptied; forwards means that it is full and the sea
    // door is next.
    if (water().getDirection() == Animation::backwards) {
        drained();
        return;
    }
    showBubbles(true);
    after(500ms, [this] {
        seaDoor().show();
        seaDoor().resume();
        // The order sets the layers: door, shark, ray, and the bubbles over them all.
        seaDoor().toFront();
        prop("sharkAnim1").toFront();
        prop("mantaRayAnim1").toFront();
        prop("diverBubbles").toFront();
        play("area4-bigDoorOpen");
    });
}

void Airlock::onSeaDoor(const Animation::Report& report) {
    if (report.phase != Animation::Report::Phase::Ended) return;
    seaDoor().stop();
    if (seaDoor().getDirection() == Animation::forwards) {
        seaDoorOpened();
        return;
    }
    // The door has run backwards and is shut, so the way out goes before the water starts to fall.
    prop("opening").hide();
    showBubbles(false);
    // The shut door stays shown until drained hides it, so the water has to be brought in front.
    water().toFront();
    water().show();
    water().setFrame(water().countFrames(), true);
    water().setDirection(Animation::backwards);
    water().resume();
    play("area4-waterFill");
}

void Airlock::seaDoorOpened() {
    // Only now do the opening and the button respond again.
    _isMoving = false;
    prop("opening").show();
    prop("button").hide();
    prop("buttonUnderWater").show();
    for (const char* id : {"sharkAnim1", "mantaRayAnim1"}) {
        auto& swimmer = prop<Animation>(id);
        // Undoes the alpha set by onBuild or drain, and each swimmer then waits for its own random
        // delay.
        swimmer.setAlpha(1);
        swimmer.setFrame(1, true);
        after(randomInRange(1000ms, 6000ms), [&swimmer] {
            swimmer.show();
            swimmer.resume();
        });
    }
    play(underWater, {.loops = Pondrel::loopForever});
}

void Airlock::drained() {
    _isMoving = false;
    // The sea is on the other side of the door again.
    stopSound(underWater);
    prop("button").show();
    prop("buttonUnderWater").hide();
    water().hide();
    seaDoor().hide();
    seaDoor().setFrame(1, true);
    // The closed door is right without a look at doorOpen, because pressButton floods the room
    // only when the inner door is shut.
    for (const char* id : {"bigDoor", "wheelTurn", "closedDoor"}) prop(id).show();
}

} // namespace game::area4
