/*
 * Plays the end of the game on the charging station: the dictaphone goes in, the last tape starts,
 * the player is locked out, and after about half a minute the stage gives way to the credits. The
 * fixture builds both stages from bare prop names, and each test drives them with script commands
 * and waits, then reads the flags, sounds, props and stage name. Timing matters throughout, as the
 * checks sit at set seconds after the dictaphone is used.
 */
#include "engine/display/display.h"
#include "game/scripts/control_panel_beeps.h"
#include "game/stages/area4/flags.h"
#include "tests/game/scripts/script_rig.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/audio/audio.h"
#include "zarn/theatre/theatre.h"

namespace test {
namespace {

using adventure::zarn;
using Pondrel::SoundType;

constexpr std::string_view lastTape = "recordings-recording12";

/// The charger, with the player's dictaphone in hand and the credits as an empty stage.
class Charger : public testing::Test, public ScriptRig {
protected:
    Charger() {
        addStage("area4-controlPanels-chargingStation",
                 {"stage", "dictaphone", "divingSuit", "tamsel"},
                 {"dictaphone", "dictaphoneImage", "lightsOn", "black", "leftChargingLight",
                  "rightChargingLight", "leftBatteryLight", "leftPlayLight", "leftPlayButton",
                  "rightPlayLight", "rightPlayButton", "button", "button"},
                 {"sharkAnim1", "sharkAnim2", "mantaRayAnim1", "mantaRayAnim2", "mantaRaysAnim"});
        addStage("credits", {});
        // The white backdrop is what lets areBarsIn tell the letterbox from an empty stage.
        engine().display().setBackground(engine::white);
    }

    void arrive() { play("goto area4-controlPanels-chargingStation\nwait 100"); }
    // Samples one pixel in the middle of the top edge, where green below 0.1 means a dark bar over
    // the white background.
    bool areBarsIn() { return engine().display().screenshot().pixel(640, 2).g < 0.1; }
    static std::string stageName() { return zarn->theatre().getCurrentStage()->getName(); }
    // A missing volume reads as -1, which matches none of the levels that the tests expect.
    static double music() { return Pondrel::audio().getVolume(SoundType::Music).value_or(-1); }
};

TEST_F(Charger, OnlyTheDictaphoneGoesInAndItPlaysTheLastTape) {
    arrive();
    EXPECT_FALSE(isShown("dictaphoneImage") || isShown("leftBatteryLight"));
    EXPECT_FALSE(use("wire1"));
    EXPECT_TRUE(use("dictaphone"));
    EXPECT_TRUE(zarn->flags().isSet(game::area4::dictaphonePlaced));
    EXPECT_FALSE(zarn->inventory().isItemCurrentlyHeld("dictaphone"));
    EXPECT_TRUE(zarn->flags().isSet(game::ControlPanelBeeps::silenced));
    EXPECT_TRUE(isPlaying("area4-dictaphonePlace"));
    wait(1s);
    EXPECT_TRUE(isShown("dictaphoneImage") && isShown("leftPlayLight") &&
                isShown("leftPlayButton"));
    EXPECT_TRUE(isPlaying(lastTape));
}

// Steps through the ending second by second, then checks the handover, which has to fall between
// 33 and 33.6 seconds after the dictaphone goes in.
TEST_F(Charger, TheEndingRunsOnceOnTheClockWithThePlayerLockedOutThroughout) {
    arrive();
    use("dictaphone");
    // Whenever the tape ends, the player stays a spectator, and a second ending cannot start.
    for (int second = 1; second <= 33; ++second) {
        wait(1s);
        ASSERT_TRUE(isLockedOut()) << "at " << second << " s";
        if (second == 30) {
            EXPECT_TRUE(isShown("lightsOn") && isPlaying("area4-shipPowerUp"));
        }
        EXPECT_FALSE(use("dictaphone"));
    }
    EXPECT_EQ(stageName(), "area4-controlPanels-chargingStation");
    // The black is fully opaque before the stage changes, so the cut to the credits is not seen.
    EXPECT_EQ(stage().getProp("black").getAlpha(), 1);
    wait(600ms);
    EXPECT_EQ(stageName(), "credits");
    EXPECT_FALSE(areBarsIn()) << "the letterbox goes with the charger";
    EXPECT_TRUE(isPlaying(lastTape)) << "the tape plays out over the credits";
    EXPECT_FALSE(isPlaying("area4-shipPowerUp"));
    EXPECT_TRUE(waitUntil([] { return !isPlaying(lastTape); }, 3s));
    EXPECT_EQ(stageName(), "credits");
}

// The ending lowers the music to 0.05 but does not raise music that is already quieter: 0.8 drops
// to 0.05, while 0.03 stays at 0.03. Either way the old level returns, at the credits or once the
// menu opens.
TEST_F(Charger, TheMusicComesBackHoweverTheEndingIsLeft) {
    struct Case {
        double before, during;
        bool isLeftEarly;
    };
    for (const auto [before, during, isLeftEarly] :
         {Case{0.8, 0.05, false}, Case{0.03, 0.03, false}, Case{0.6, 0.05, true}}) {
        SCOPED_TRACE(before);
        // Leaving the stage and clearing the flag lets the dictaphone be placed afresh in each
        // case.
        play("goto elsewhere\nset game-stages-area4-controlPanels-chargingStation-dictaphonePlaced "
             "false");
        Pondrel::audio().setVolume(before, SoundType::Music);
        arrive();
        use("dictaphone");
        wait(2s);
        EXPECT_DOUBLE_EQ(music(), during);
        if (isLeftEarly) {
            zarn->frontend().toggle();
            wait(1s);
        } else {
            waitUntil([] { return stageName() == "credits"; });
        }
        EXPECT_DOUBLE_EQ(music(), before);
        if (isLeftEarly) zarn->frontend().toggle();
    }
}

TEST_F(Charger, APlacedDictaphoneWaitsInItsSlotAndATapOnItPlaysTheEndingAgain) {
    play("set game-stages-area4-controlPanels-chargingStation-dictaphonePlaced true");
    arrive();
    EXPECT_TRUE(isShown("dictaphoneImage"));
    EXPECT_FALSE(isPlaying(lastTape) || isLockedOut());
    play("click prop:dictaphone\nwait 1000");
    EXPECT_TRUE(isPlaying("recordings-recording11")) << "the charger's own tape";
    waitUntil([] { return !isLockedOut(); });
    play("click prop:dictaphoneImage\nwait 1000");
    EXPECT_TRUE(isPlaying(lastTape));
    // A second of the ending has already passed here, so 34 seconds more is enough to reach the
    // credits.
    EXPECT_TRUE(waitUntil([] { return stageName() == "credits"; }, 34s));
}

} // namespace
} // namespace test
