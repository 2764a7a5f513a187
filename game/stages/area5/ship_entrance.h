#pragma once

#include "game/scripts/tamsel.h"
#include "game/stages/area5/flags.h"
#include "zarn/inventory/inventory.h"

namespace game::area5 {

/// The iris in the reef, where Ossel goes home. The first time here the player watches him go; the
/// iris then stands open for good.
class ShipEntrance : public StageScript {
public:
    void onBuild() override {
        for (const char* id : {"doorAnim", "alienAnim", "flashAnim"}) {
            prop<Animation>(id).pause();
            prop(id).hide();
        }
        prop("door").hide();
        if (isSet(seenIntroAnim)) {
            standOpen();
            prop("doorOpen").setAlpha(1);
            prop("doorOpen2").setAlpha(1);
        } else {
            // Nobody leaves in the middle of this.
            enterArea("area5");
            lockPlayerOut(_scene);
            seeHimHome();
        }
    }

private:
    static constexpr Duration beforeIrisOpens = 2s;
    static constexpr Duration irisFade = 1500ms;
    static constexpr Duration innerIrisDelay = 750ms;

    void standOpen() {
        enterArea("area5", BackTo{"area5-shipEntrance-topOfSteps"});
        prop("door").show();
    }

    void seeHimHome() {
        zarn->inventory().close(/*immediate=*/true);
        auto& rings = prop<Animation>("doorAnim");
        rings.show();
        rings.resume();
        rings.onEnded([this, &rings] { onRingsPass(rings, ++_ringPasses); });
        prop<Animation>("alienAnim").onEnded([this] { flash(); });
        prop<Animation>("flashAnim").onEnded([this] { openIris(); });
    }

    /// The rings call four times: he slips out of the bag on the second and answers on the third.
    void onRingsPass(Animation& rings, int pass) {
        if (pass == 2) {
            drop("alien");
            play("area5-thud", [] { play("area5-alien"); });
            say("|[ Ossel escaped ]|");
        } else if (pass == 3) {
            play("area4-alien");
            auto& ossel = prop<Animation>("alienAnim");
            ossel.show();
            ossel.resume();
            script<Tamsel>().sayLine("tamselOssel");
        } else if (pass == 4) {
            rings.pause();
            rings.hide();
        }
    }

    void flash() {
        auto& ossel = prop<Animation>("alienAnim");
        ossel.pause();
        ossel.hide();
        auto& light = prop<Animation>("flashAnim");
        light.show();
        light.resume();
    }

    void openIris() {
        prop<Animation>("flashAnim").pause();
        stopSound("area4-alien");
        play("area5-teleport");
        after(beforeIrisOpens, [this] {
            tween(prop("doorOpen"), {.time = irisFade, .alpha = 1});
            tween(prop("doorOpen2"),
                  {.time = irisFade, .delay = innerIrisDelay, .alpha = 1, .onComplete = [this] {
                       endScene();
                   }});
        });
    }

    void endScene() {
        set(seenIntroAnim);
        standOpen();
        _scene.cancelAll();
    }

    int _ringPasses = 0;
    Owner _scene;
};

} // namespace game::area5
