/*
 * Sets off a disruptive action from inside one script callback after another and checks that the
 * game can still be played. A step plays something in the hall and lists the journal entries this
 * brings about; causeDuring watches the journal and runs the test's upheaval at the first entry
 * that matches. playOn then brings the game back to the hall, where the next round starts. A
 * separate test makes postBuild callbacks throw while a window, a stage and the menu are built.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/chapters/chapters.h"
#include "zarn/config.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/settings/settings.h"

namespace test {
namespace {

using namespace adventure;

/// Something that pulls the stage away from under the script that does it.
struct Upheaval {
    const char* name;
    void (*cause)();
};

// GoogleTest prints the parameter through this, and PrintToStringParamName makes it part of the
// test's name, so the names must be distinct and hold only letters, digits and underscores.
std::ostream& operator<<(std::ostream& stream, const Upheaval& upheaval) {
    return stream << upheaval.name;
}

void changeStage() {
    zarn->theatre().changeStage("vault");
}

// None of the lambdas captures anything, so they convert to plain function pointers. SlotLoad
// picks a slot other than the current one: index % 2 + 1 turns 1 into 2, 2 into 1 and 3 into 2.
const Upheaval upheavals[] = {
    {"StageChange", changeStage},
    {"StageChangeWithoutTransition",
     [] {
         // Stays off for the rest of the round, until playOn turns it on again.
         Pondrel::settings().set("stageTransitionsEnabled", false);
         changeStage();
     }},
    {"ChangeToTheSameStage", [] { zarn->theatre().changeStage("hall"); }},
    {"Reload", [] { zarn->theatre().reloadCurrentStage(); }},
    {"SlotLoad", [] { zarn->load(zarn->getCurrentSlotIndex() % 2 + 1); }},
    {"Reset", [] { zarn->reset(); }},
    {"Menu", [] { zarn->frontend().toggle(); }},
    {"ChapterCard", [] { zarn->chapters().set(1, "vault"); }},
    {"ModalWindow", [] { zarn->theatre().openWindow("hall-note", {.modal = true}); }},
    {"Exception", [] { throw std::runtime_error("thrown on purpose"); }},
};

/// The callbacks that one step of play brings about.
struct Step {
    std::function<void(FixtureGame&)> play;
    std::vector<std::string> callbacks;
};

std::function<void(FixtureGame&)> clickOn(Point point) {
    return [point](FixtureGame& game) { game.play("click " + game.at(point.x, point.y)); };
}

// Every step starts in the hall, and each entry listed must really occur, or causeDuring fails on
// wasCaused.
const std::vector<Step> steps{
    {[](FixtureGame& game) { game.tick(); },
     {"hall update", "knob:Tick", "hall toFront", "hall refresh"}},
    {clickOn({140, 40}),
     {"hall hover knob", "knob:Lit", "knob:Down", "knob:Up", "hall stageTouch", "hall touch knob",
      "hall press knob", "hall release knob", "hall button"}},
    {clickOn({-150, 0}),
     {"hall unhighlight lamp", "hall leave", "knob:Gone", "vault sound", "hall release door",
      "hall destroy", "vault build", "vault load", "vault preChange", "vault refresh",
      "vault update", "vault timer", "vault tween", "vault arrive", "vault postBuild"}},
    {clickOn({200, -80}), {"letter build", "letter postBuild", "letter update"}},
    {[](FixtureGame& game) {
         game.play("click prop:notice");
         clickOn({-60, 30})(game);
         clickOn({150, -120})(game);
     },
     {"letter press seal", "letter release seal", "letter destroy", "hall destroy", "hall build",
      "hall postBuild"}},
    {[](FixtureGame& game) {
         game.play("key escape");
         game.declineFullScreen();
         game.play("key escape");
     },
     {"hall destroy", "knob:Made", "hall build", "hall arrive", "knob:Placed"}},
    {[](FixtureGame& game) { game.play("goto vault\nkey deleteBack"); }, {"vault back"}},
    {[](FixtureGame&) { zarn->theatre().useItemAtPosition("scissors", {}); }, {"hall use blank"}},
    {[](FixtureGame&) { zarn->theatre().pickupItem("scissors"); }, {"hall pickup"}},
    {[](FixtureGame&) { zarn->dispatch({ZarnEvent::Kind::InventorySelected}); }, {"hall select"}},
    {[](FixtureGame&) { zarn->refreshModeFilter(); }, {"hall modeFilter"}},
    {[](FixtureGame&) { zarn->reset(); }, {"hall reset"}},
};

class FromInsideAnyCallback : public testing::TestWithParam<Upheaval> {
protected:
    void causeDuring(const Step& step, const std::string& callback) {
        bool wasCaused = false;
        game.journal().hook = [&](const std::string& entry) {
            // The flag is set before cause() runs, and only on a match, so the same entry written
            // during the upheaval does not set it off again.
            if (entry == callback && !std::exchange(wasCaused, true)) GetParam().cause();
            return false;
        };
        const int errorsBefore = game.engine().diagnostics().errorCount();
        game.engine().diagnostics().trap([&] { step.play(game); });
        // Entries such as the vault's timer and tween may come after the play itself, so the hook
        // stays in place through this wait.
        game.wait(400ms);
        // The hook refers to locals of this method and must go before they do.
        game.journal().hook = {};
        EXPECT_TRUE(wasCaused);
        if (GetParam().name != std::string_view("Exception")) {
            EXPECT_EQ(game.engine().diagnostics().errorCount(), errorsBefore);
        }
    }

    /// Leaves the game in the hall, having shown that it can still be played.
    void playOn() {
        Pondrel::settings().set("stageTransitionsEnabled", true);
        game.play("release\ngoto vault\nclick prop:exit\nsettle\nexpect stage hall");
        EXPECT_EQ(game.theatre().getStages().size(), 1u);
        EXPECT_TRUE(game.stage().getVisual()->isShown());
    }

    // One game lasts through all steps and callbacks of an upheaval, so what one round leaves
    // behind reaches the next.
    FixtureGame game{{.size = {480, 270}}};
};

TEST_P(FromInsideAnyCallback, LeavesAGameThatCanBePlayedOn) {
    playOn();
    // Counted after a first playOn, so that later rounds are compared in the same state; a higher
    // number means that something was left on the screen.
    const auto objectsOnScreen = display().root()->numChildren();
    for (const Step& step : steps) {
        for (const std::string& callback : step.callbacks) {
            SCOPED_TRACE(callback);
            causeDuring(step, callback);
            playOn();
            EXPECT_EQ(display().root()->numChildren(), objectsOnScreen);
        }
    }
}

// The menu's backdrop, a window and a reloaded stage are each still there when the last step of
// their build throws.
TEST(Theatre, APostBuildThatThrowsStillLeavesTheStageItFinishes) {
    Json frontend;
    {
        const FixtureGame reader;
        frontend = readConfig("frontend");
    }
    frontend["stage"] = "vault";
    FixtureGame game({.resources = {{"game/config/frontend.cfg", frontend.dump()}}});
    game.play("goto hall");
    game.journal().hook = [](const std::string& entry) -> bool {
        if (entry.ends_with(" postBuild")) throw std::runtime_error("thrown on purpose");
        return false;
    };
    const int errorsBefore = game.engine().diagnostics().errorCount();

    Stage* window = nullptr;
    EXPECT_NO_THROW(window = game.theatre().openWindow("hall-note", {}));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isInPlay());
    EXPECT_NO_THROW(game.theatre().reloadCurrentStage());
    EXPECT_TRUE(game.stage().isInPlay());
    EXPECT_NO_THROW(zarn->frontend().toggle());
    EXPECT_TRUE(zarn->frontend().isOpen());
    EXPECT_THAT(game.journal().entries, testing::Contains("vault postBuild"));
    // One error for each build that throws: the letter, the reloaded hall and the vault behind the
    // menu.
    EXPECT_EQ(game.engine().diagnostics().errorCount(), errorsBefore + 3);
}

INSTANTIATE_TEST_SUITE_P(Theatre, FromInsideAnyCallback, testing::ValuesIn(upheavals),
                         testing::PrintToStringParamName());

} // namespace
} // namespace test
