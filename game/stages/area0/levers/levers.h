#pragma once

#include "game/scripts/lamps.h"
#include "game/scripts/puzzle.h"
#include "game/stages/area0/levers/flags.h"

#include <array>

namespace game::area0 {

/// The cold-start panel: eight levers to pull in order, one of which has to be found first. A lever
/// is lit while it is down.
class Levers : public Puzzle {
public:
    void onBuild() override {
        enterArea("area0", BackTo{"area0"});
        updateMissingLever();
        raiseLevers();
        onPress("lever", [this](Prop& lever) { pull(lever); });
        onClick("lever", [this](Prop& lever) { letGo(lever); });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "lever") return false;
        drop("lever");
        set(leverReplaced);
        play("generic-metalPlace");
        say("|Back in its slot. The socks will have to dry on their own.|");
        updateMissingLever();
        return true;
    }

private:
    /// Battery, heater, oil, pump, dynamo, fan, lamps, door.
    static constexpr std::array order{4, 7, 8, 2, 6, 5, 1, 3};
    /// A wrong lever stays down at least this long, so that it is seen to be wrong.
    static constexpr Duration wrongLeverTime = 500ms;
    static constexpr Duration celebrationBeat = 125ms;

    void pull(Prop& lever) {
        if (lever.isLit() || isSet(leversCompleted)) return;
        lever.setLit(true);
        play("area0-pullLever");
        _wasHeld = false;
        after(wrongLeverTime, "leverTimer", [this] { _wasHeld = true; });
    }

    void letGo(const Prop& lever) {
        if (!lever.isLit() || isSet(leversCompleted)) return;
        if (lever.index() != order[_correctPulls]) return refuse();
        ++_correctPulls;
        updateLights();
        if (_correctPulls == order.size()) powerUp();
    }

    void refuse() {
        cancelTimer("leverTimer");
        if (_wasHeld) return springBack();
        after(wrongLeverTime, [this] { springBack(); });
    }

    void springBack() {
        play("area0-releaseLever");
        raiseLevers();
    }

    /// The levers fall back and the lights go out as the power passes to the station, which alone
    /// would look like a reset: so the lights first flash together, and the chime and Tamsel's
    /// line come with the fall.
    void powerUp() {
        set(leversCompleted);
        set(leversJustCompleted);
        play("area0-releaseLever");
        const PropList lights = props("progress");
        blink(stage(), [lights](bool isLit) { lights.setLit(isLit); },
              {.beat = celebrationBeat, .startsLit = true, .timerName = "celebration"});
        succeed({.sound = "generic-accessGranted",
                 .then =
                     [this] {
                         cancelTimer("celebration");
                         raiseLevers();
                     },
                 .leaveFor = "area0",
                 .leaveAfter = 1s});
    }

    void raiseLevers() {
        props("lever").setLit(false);
        _correctPulls = 0;
        updateLights();
    }

    void updateLights() {
        std::size_t place = 0;
        for (Prop& light : props("progress")) light.setLit(place++ < _correctPulls);
    }

    void updateMissingLever() {
        const bool isBack = isSet(leverReplaced);
        props().with("isMissing").setVisible(isBack);
        Prop& slot = prop("missingLever");
        slot.setLit(isBack);
        if (isBack) {
            slot.setName("|lever|");
            slot.setVerb("pull");
            slot.clearDescription();
        } else {
            slot.setName("|lever slot|");
            slot.setDescription(
                "|Looks like I need to find a lever, or lever for our American friends.|");
        }
    }

    std::size_t _correctPulls = 0;
    bool _wasHeld = false;
};

} // namespace game::area0
