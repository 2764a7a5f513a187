#pragma once

#include "game/scripts/control_panel_beeps.h"
#include "game/scripts/dictaphone.h"
#include "game/scripts/diving_suit.h"
#include "game/scripts/lamps.h"
#include "game/scripts/tamsel.h"
#include "game/stages/area4/flags.h"
#include "zarn/libs/audio/audio.h"
#include "zarn/messages/messages.h"

#include <optional>
#include <tuple>

namespace game::area4 {

/// The tape charger on the lab's panels, with Pell's eleventh tape in one slot and room for his
/// last in the other. Charging that one plays it, and the game ends.
class ChargingStation : public StageScript {
public:
    void onBuild() override {
        enterArea("area4", BackTo{"area4-controlPanels"});
        script<Dictaphone>().setIndex(11);
        prop("lightsOn").hide();
        if (!isSet(dictaphonePlaced)) {
            prop("dictaphoneImage").hide();
            prop("leftBatteryLight").hide();
            prop("leftPlayLight").hide();
        }
        props("button").setLit(false);
        // The charger's lamps beep far more often than the room's, and louder.
        for (Prop& lamp : props().with("isControl")) {
            chatter(stage(), lamp, {.beepsAbove = 50, .quietest = 80, .loudest = 120});
        }
        blink(stage(), [this](bool isLit) {
            prop("leftChargingLight").setVisible(isLit && isSet(dictaphonePlaced));
            prop("rightChargingLight").setVisible(isLit);
        });
        for (const char* id : {"leftPlayButton", "rightPlayButton", "rightPlayLight"}) {
            prop(id).hide();
        }
        startSwimmers();
        blink(stage(),
              [this](bool isLit) {
                  prop("leftBatteryLight").setVisible(isLit && isSet(dictaphonePlaced));
              },
              {.beat = 1000ms, .startsLit = !coinFlip()});
        onClick("dictaphoneImage", [this] { playEnding(); });
    }

    bool onItemUse(std::string_view item, Prop&, const PointerInput&) override {
        if (item != "dictaphone" || _isRunning) return false;
        set(dictaphonePlaced);
        prop("dictaphoneImage").show();
        drop("dictaphone");
        play("area4-dictaphonePlace");
        blink(stage(), shownWhenLit(props("leftChargingLight")), {.timerName = "leftLight"});
        playEnding();
        return true;
    }

    void onDestroy() override {
        // Left in the middle, by the menu or a crash of the clock: the music comes back anyway.
        restoreMusic();
    }

private:
    static constexpr double quietMusic = 0.05;
    static constexpr Duration untilLightsOn = 29s;
    static constexpr Duration lightsFade = 500ms;
    static constexpr Duration untilSecondCaption = 2s;
    static constexpr Duration untilCaptionsGo = 2500ms;
    static constexpr Duration untilBlack = 2500ms;
    static constexpr Duration blackToCredits = 1500ms;

    /// The tape, the lights of the reef and the credits, once. The player watches it through.
    void playEnding() {
        if (std::exchange(_isRunning, true)) return;
        lockPlayerOut(_ending);
        _musicVolume = musicVolume();
        if (_musicVolume.value_or(0) > quietMusic) setMusicVolume(quietMusic);
        script<DivingSuit>().takeOff();
        prop("leftPlayLight").show();
        script<Dictaphone>().playMessage(Dictaphone::lastRecording,
                                         {"leftPlayLight", "leftPlayButton"});
        set(ControlPanelBeeps::silenced);
        after(untilLightsOn, [this] { lightUpTheReef(); });
    }

    void lightUpTheReef() {
        Prop& lights = prop("lightsOn");
        lights.show();
        lights.setAlpha(0.01);
        play("area4-shipPowerUp");
        tween(lights, {.time = lightsFade, .alpha = 1, .onComplete = [this] { lookOut(); }});
    }

    void lookOut() {
        script<Tamsel>().sayLine("tamselShit", {.force = true});
        after(untilSecondCaption, [] { zarn->messages().show("|shi...|"); });
        after(untilCaptionsGo, [] {
            zarn->messages().stop();
            zarn->messages().hide();
        });
        tween(prop("black"), {.time = 1ms, .delay = untilBlack, .alpha = 1, .onComplete = [this] {
                                  after(blackToCredits, [this] { roll(); });
                              }});
    }

    void roll() {
        restoreMusic();
        zarn->messages().stop();
        stopSound("area4-shipPowerUp");
        // The tape's last breaths are heard over the credits' title.
        script<Dictaphone>().letPlayOut();
        changeStage("credits");
    }

    void restoreMusic() {
        if (_musicVolume) setMusicVolume(*_musicVolume);
        _musicVolume.reset();
    }

    static std::optional<double> musicVolume() {
        return Pondrel::audio().getVolume(Pondrel::SoundType::Music);
    }
    static void setMusicVolume(double volume) {
        Pondrel::audio().setVolume(volume, Pondrel::SoundType::Music);
    }

    /// Sharks and mantas beyond the bay, when this view of the charger has the bay in it.
    void startSwimmers() {
        if (props("sharkAnim1").empty()) return;
        pair("sharkAnim1", "sharkAnim2");
        pair("mantaRayAnim1", "mantaRayAnim2");
        auto& rays = prop<Animation>("mantaRaysAnim");
        rest(rays);
        rays.onEnded([this, &rays] {
            rest(rays);
            after(randomInRange(7000ms, 10000ms), [&rays] { swim(rays); });
        });
        after(randomInRange(2000ms, 6000ms), [&rays] { swim(rays); });
    }

    /// Two creatures that cross by turns, the first of them chosen by a coin.
    void pair(std::string_view firstID, std::string_view secondID) {
        auto& first = prop<Animation>(firstID);
        auto& second = prop<Animation>(secondID);
        for (auto [swimmer, next, pause] :
             {std::tuple{&first, &second, 7000ms}, std::tuple{&second, &first, 5000ms}}) {
            rest(*swimmer);
            swimmer->onEnded([this, swimmer, next, pause] {
                rest(*swimmer);
                after(randomInRange(pause, 10000ms), [next] { swim(*next); });
            });
        }
        auto& opener = randomInRange(0, 100) > 50 ? first : second;
        after(randomInRange(3000ms, 6000ms), [&opener] { swim(opener); });
    }

    static void rest(Animation& creature) {
        creature.hide();
        creature.stop();
    }

    static void swim(Animation& creature) {
        creature.show();
        creature.resume();
    }

    bool _isRunning = false;
    /// The music's volume as it was before the ending, until it is given back.
    std::optional<double> _musicVolume;
    Owner _ending;
};

} // namespace game::area4
