#include "engine/base/json.h"
#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace test {
namespace {

using adventure::zarn;

/// The quarters' mess as its rendered data has it, rather than on stand-in squares. Until the mess
/// is rendered, its stage is awaited and these are skipped.
class Mess : public testing::Test, public TestGame {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(sourceFolder() / "game/stages/area3/stage.cfg")) {
            GTEST_SKIP() << "the mess has not been rendered yet";
        }
    }

    static adventure::Stage& stage() { return *zarn->theatre().getCurrentStage(); }
    static bool isShown(std::string_view id) { return stage().getProp(id).isVisible(); }
};

TEST_F(Mess, ShowsTheDoorsTheMonitorAndTheGalleyAsTheRestOfTheAreaLeftThem) {
    play("goto area3");
    EXPECT_TRUE(isShown("insertCoin") && !isShown("tapToBegin"));
    EXPECT_FALSE(isShown("leftDoorOpen") || isShown("rightDoorOpen"));
    EXPECT_FALSE(isShown("off") || isShown("perspectiveClue") || isShown("arcadeHatchLit"));

    play(R"(set game-stages-area3-corridor-cogPuzzleComplete true
            set game-stages-area3-corridor-cryptexPuzzleComplete true
            set game-stages-area3-corridor-cameraPlaced true
            set game-stages-area3-tokenInserted true
            set game-stages-area3-kitchen-cupboard-currentSequence [false,true,false,false,true,false,true,false,false,true]
            goto area3)");
    EXPECT_TRUE(isShown("leftDoorOpen") && isShown("rightDoorOpen"));
    EXPECT_TRUE(isShown("perspectiveClue") && !isShown("off"));
    EXPECT_TRUE(isShown("tapToBegin") && !isShown("insertCoin"));
    for (const int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        EXPECT_EQ(stage().getProps("switch").withIndex(index).isLit(),
                  index == 2 || index == 5 || index == 7 || index == 10)
            << "switch " << index;
    }
}

TEST_F(Mess, ACapsuleSentDownShowsAtItsStationAndTheLadderLeadsBackUp) {
    play("set capsuleLocation \"f\"\ngoto area3");
    EXPECT_TRUE(isShown("tubeFCapsule") && !isShown("tubeECapsule"));
    play("click prop:ladder\nsettle\nexpect stage area1");
}

} // namespace
} // namespace test
