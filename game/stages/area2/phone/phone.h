#pragma once

#include "game/stages/area2/floorHatch/flags.h"

#include <cstddef>
#include <string>

namespace game::area2 {

/// The red telephone on the side table, reached from the room or from the sofa.
class Phone : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{cameFrom("area2-sofa") ? "area2-sofa" : "area2"});
        prop("hatchOpen").setVisible(isSet(wheelTurned));
    }
};

/// The telephone's keys, with the receiver off. Big Orange's number rings the caterers, who play
/// their message after a long dial-up tone. Only the last six keys count; any other six keys ring a
/// line that nobody answers, so that a wrong number is heard to be one.
class PhoneButtons : public StageScript {
public:
    void onBuild() override {
        enterArea("area2", BackTo{"area2-phone"});
        props("button").setLit(false);
        if (cameFrom("area2-phone")) {
            play("area2-phonePickup");
            say("|A dialling tone. Somebody down here still pays the bill.|");
        }
        lightWhileHeld("button");
        onPress("button", [] { play("area2-phoneButtonPress"); });
        onClick("button", [this](Prop& key) {
            play("generic-buttonOut");
            dial(key.property("value").text());
        });
    }

    bool onGoToPreviousStage() override {
        _isCalling = false;
        hangUp();
        play("area2-phonePutdown");
        return false;
    }

    /// Leaving by the map ends the call too.
    void onDestroy() override { hangUp(); }

private:
    static constexpr std::string_view number = "804637";
    static constexpr Flag<bool> messagePlayed{"area2-phone-buttons", "messagePlayed"};

    void dial(const std::string& key) {
        _dialled += key;
        if (_dialled.size() > number.size()) _dialled.erase(0, _dialled.size() - number.size());
        // Keys pressed during a call go down the line, and count towards no other.
        if (_isCalling) return;
        ++_keysSinceNumber;
        if (_dialled == number) {
            call();
        } else if (_keysSinceNumber >= number.size()) {
            ringOut();
        }
    }

    /// Six keys that are not Big Orange's number: the line rings at the far end, and rings.
    void ringOut() {
        _keysSinceNumber = 0;
        stopSound("area2-phoneRinging");
        say("|* IT RINGS AND RINGS. NOBODY ANSWERS *|");
        play("area2-phoneRinging");
    }

    /// One call at a time: the number dialled again during a call changes nothing.
    void call() {
        _isCalling = true;
        _keysSinceNumber = 0;
        stopSound("area2-phoneRinging");
        say("|* REALLY OBNOXIOUS DIALUP TONE PLAYS *|");
        play("area2-phoneConnect");
        after(4500ms, [] { say("|* IT STILL PLAYS *|"); });
        after(8000ms, [this] {
            stopSound("area2-phoneConnect");
            if (!_isCalling) return;
            set(messagePlayed);
            play("bigOrange", [this] { _isCalling = false; });
        });
    }

    static void hangUp() {
        stopSound("area2-phoneRinging");
        stopSound("bigOrange");
        stopSound("area2-phoneConnect");
    }

    std::string _dialled;
    std::size_t _keysSinceNumber = 0;
    bool _isCalling = false;
};

} // namespace game::area2
