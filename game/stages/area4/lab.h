#pragma once

#include "game/scripts/capsule.h"
#include "game/scripts/control_panel_beeps.h"
#include "game/scripts/lamps.h"
#include "game/scripts/takes.h"
#include "game/stages/area4/alien/flags.h"
#include "game/stages/area4/flags.h"

#include <vector>

namespace game::area4 {

/// The Observation Lab. Everything in it is seen as its close-ups left it; round that, the panels
/// chatter, a tube flickers overhead, and sharks and mantas cross the bay.
class Lab : public StageScript {
public:
    void onBuild() override {
        // The ladder is the way out, so there is no back.
        enterArea("area4");
        showCapsule();
        props("button").setLit(false);
        prop("cupboardOpen").setVisible(isSet(cabinetUnlocked));
        showDoor();
        showHatch();
        for (Prop& lamp : props().with("isControl")) chatter(stage(), lamp);
        showJar();
        prop("dictaphone").setVisible(isSet(dictaphonePlaced));
        after(randomInRange(1000ms, 2000ms), [this] { flickerBurst(); });
        startCycle({"sharkAnim1", "sharkAnim2", "mantaRaysAnim2"});
        startCycle({"mantaRayAnim1", "mantaRayAnim2"});
        blink(stage(), shownWhenLit(props("batteryLight")),
              {.beat = 1000ms, .startsLit = !coinFlip()});
        onClick("sliderPuzzle", [] {
            changeStage(isSet(boxOpen) ? "area4-sliderPuzzle-open" : "area4-sliderPuzzle");
        });
    }

private:
    static constexpr double flickerLit = 0.25;
    static constexpr double flickerDarkAlpha = 0.01;

    void showCapsule() {
        prop("capsule").hide();
        prop("glowsticks").hide();
        prop("glow").hide();
        Capsule& capsule = script<Capsule>();
        if (!capsule.isAt("g")) return;
        prop(capsule.areGlowsticksInCapsule() ? "glowsticks" : "capsule").show();
        blink(stage(), shownWhenLit(props("glow")));
    }

    void showDoor() {
        prop("doorOnline").hide();
        prop("doorOfflineGlow").hide();
        if (isSet(doorOpen)) return;
        prop("doorOpen").hide();
        if (isSet(doorOnline)) {
            prop("doorOnline").show();
            return;
        }
        prop("doorOfflineGlow").show();
        blink(stage(),
              [this](bool isLit) {
                  prop("doorOfflineGlow").setLit(isLit);
                  if (isLit) play("area4-doorOffline", {.volume = 0.25});
              },
              {.beat = 1000ms});
    }

    /// Open once the lid has heard the call; dark once Ossel, whose glow lit it, has been taken.
    void showJar() {
        const bool isEmpty = hasPickedUp("alien");
        prop("jarOpen").setVisible(isSet(jarOpen) && !isEmpty);
        prop("jarEmpty").setVisible(isEmpty);
        if (!isEmpty) return;
        prop("alien").hide();
        prop<Animation>("alien").stop();
    }

    void showHatch() {
        const bool isOpen = isSet(hatchOpen);
        const bool isLit = isOpen && isSet(glowsticksPlaced);
        prop("hatchOpen").setVisible(isOpen && !isLit);
        prop("hatchOpenGlowsticks").setVisible(isLit);
    }

    /// A burst lights the tube `flashes + 1` times, with a crackle between each.
    void flickerBurst() { flickerLight(randomInRange(3, 6), 0); }

    void flickerLight(int flashes, int done) {
        prop("lightFlicker").setAlpha(flickerLit);
        after(randomInRange(50ms, 75ms), [=, this] { flickerDark(flashes, done); });
    }

    void flickerDark(int flashes, int done) {
        prop("lightFlicker").setAlpha(flickerDarkAlpha);
        if (done + 1 > flashes) {
            after(randomInRange(8000ms, 12000ms), [this] { flickerBurst(); });
            return;
        }
        after(randomInRange(50ms, 75ms), [=, this] { flickerLight(flashes, done + 1); });
        // One crackle, never twice at the same pitch.
        play(lightFlicker(), {.volume = 0.5, .pitch = randomInRange(85, 115) / 100.0});
    }

    /// Each creature crosses in turn, with a pause between, for as long as the room stands.
    void startCycle(std::vector<std::string> ids) {
        for (std::size_t place = 0; place < ids.size(); ++place) {
            auto& swimmer = prop<Animation>(ids[place]);
            auto& next = prop<Animation>(ids[(place + 1) % ids.size()]);
            swimmer.stop();
            swimmer.hide();
            swimmer.onEnded([this, &swimmer, &next] {
                swimmer.stop();
                swimmer.hide();
                after(randomInRange(7000ms, 10000ms), [&next] { swim(next); });
            });
        }
        auto& first = prop<Animation>(randomInRange(0, 100) > 50 ? ids[0] : ids[1]);
        after(randomInRange(1000ms, 6000ms), [&first] { swim(first); });
    }

    static void swim(Animation& creature) {
        creature.show();
        creature.resume();
    }
};

} // namespace game::area4
