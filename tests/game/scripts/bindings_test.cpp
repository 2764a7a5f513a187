/*
 * Checks that a button held by more than one finger lights up and acts just once, using a small
 * script that counts its presses and clicks.
 */
#include "tests/game/scripts/script_rig.h"

namespace test {
namespace {

class Doorbell : public adventure::StageScript {
public:
    void onBuild() override {
        lightWhileHeld("bell");
        onPress("bell", [this] { ++presses; });
        onClick("bell", [this] { ++rings; });
    }

    int presses = 0;
    int rings = 0;
};

TEST(Bindings, AButtonIsLitWhileHeldAndActsOnceWhateverOtherFingersDo) {
    ScriptRig game([](auto& scripts) { scripts.template addStage<Doorbell>("porch"); });
    game.addStage("porch", {"stage"}, {"bell"});
    game.play("goto porch");
    auto& doorbell = game.script<Doorbell>("stage");
    auto& bell = game.stage().getProp("bell");
    EXPECT_FALSE(bell.isLit());

    game.play("press prop:bell\nmove 640 200");
    // Hands the script a second press while the first is still held. Both counters must
    // nevertheless end at 1.
    doorbell.handlePress(bell, {});
    EXPECT_TRUE(bell.isLit());
    game.play("release");
    EXPECT_FALSE(bell.isLit());
    EXPECT_EQ(game.stage().getFocus(), nullptr);
    EXPECT_EQ(std::pair(doorbell.presses, doorbell.rings), std::pair(1, 1));
}

} // namespace
} // namespace test
