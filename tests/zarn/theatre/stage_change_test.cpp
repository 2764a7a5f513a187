/*
 * Follows stages and windows through changes, menus, saved slots and imports. Most tests play
 * script text on a FixtureGame, trigger a change and compare what the stages' callbacks wrote into
 * the journal, often emptying it first so that only the change counts. Where the picture matters
 * they sample single points: the hall shows blue and the vault red, so a colour tells which stage
 * covers a point.
 */
#include "engine/base/json.h"
#include "tests/support/web_server.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/core/exported_game.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/terminal/terminal.h"

#include <fmt/core.h>

namespace test {
namespace {

using namespace adventure;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The fragment "uild" matches both build and postBuild, whose capitals differ.
std::vector<std::string> lifeCycle(FixtureGame& game) {
    return game.journal().about({"uild", "load", "preChange", "arrive", "leave", "destroy"});
}

TEST(StageChange, TellsBothStagesInOrderWithAndWithoutATransition) {
    FixtureGame game;
    game.play("goto hall");
    EXPECT_THAT(lifeCycle(game),
                ElementsAre("hall build", "hall load", "hall arrive", "hall postBuild"));

    game.journal().entries.clear();
    EXPECT_EQ(game.theatre().changeStage("vault"), "vault");
    // A change under way refuses a second one, so the vault is still where the game ends up.
    EXPECT_EQ(game.theatre().changeStage("hall-desk"), std::nullopt);
    game.play("settle\nexpect stage vault");
    EXPECT_THAT(lifeCycle(game),
                ElementsAre("hall leave", "vault build", "vault load", "vault preChange",
                            "hall destroy", "vault arrive", "vault postBuild"));
    EXPECT_EQ(game.theatre().getLastVisitedStageID(), "game-stages-hall");
    EXPECT_TRUE(game.theatre().cursorShouldBeDisabledInCurrentStage());

    game.journal().entries.clear();
    Pondrel::settings().set("stageTransitionsEnabled", false);
    game.theatre().changeStage("hall");
    game.tick();
    // Without a transition the old stage outlives the new one's postBuild; with one, it is
    // destroyed before the new stage arrives.
    EXPECT_THAT(lifeCycle(game),
                ElementsAre("vault leave", "hall build", "hall load", "hall preChange",
                            "hall arrive", "hall postBuild", "vault destroy"));
    EXPECT_EQ(dynamic_cast<Tally&>(*game.stage().getScript("tally")).total, 12);
}

TEST(StageChange, EachEffectBringsTheNewPictureInFromItsOwnSide) {
    // Each vector points to the side where the new picture enters, with y growing downwards. The
    // slide effects are named after the movement instead, so slideLeft enters from the right.
    const std::map<std::string, Point> entrySides{
        {"fromRight", {1, 0}},  {"fromLeft", {-1, 0}}, {"fromTop", {0, -1}},
        {"fromBottom", {0, 1}}, {"slideLeft", {1, 0}}, {"slideRight", {-1, 0}},
        {"slideDown", {0, -1}}, {"slideUp", {0, 1}},
    };
    for (const char* profile : {"desktop", "console"}) {
        FixtureGame game({.profile = profile});
        const auto halfWay = [&](const std::string& effect) {
            game.play("goto hall");
            game.theatre().changeStage("vault", TransitionParams{1000ms, effect});
            game.wait(500ms);
        };
        for (const auto& [effect, side] : entrySides) {
            // The brackets make the inner sum a std::string first; two character pointers cannot
            // be added.
            SCOPED_TRACE(profile + (" " + effect));
            halfWay(effect);
            // Samples a point on the entering side, moved along the other axis as well: fromRight
            // gives (80, 105) and fromTop gives (-105, -80). Half-way through, the vault covers it
            // while the hall still covers the opposite point.
            const Point offset = side * 80 + Point{side.y, side.x} * 105;
            EXPECT_GT(game.colourAt(offset.x, offset.y).r, 0.9);
            EXPECT_GT(game.colourAt(-offset.x, -offset.y).b, 0.9);
        }
        halfWay("crossFade");
        EXPECT_NEAR(game.colourAt(0, -80).r, 0.5, 0.06);
        EXPECT_NEAR(game.colourAt(0, -80).b, 0.5, 0.06);
        // An unknown effect changes at once: after 500 of the 1000 ms the vault is already there
        // alone.
        halfWay("noSuchEffect");
        EXPECT_FALSE(game.theatre().isChangingStage());
        EXPECT_GT(game.colourAt(0, -80).r, 0.9);
    }
}

TEST(StageChange, GoingBackCanBeRefusedAndAMissingStageChangesNothing) {
    FixtureGame game;
    game.play("goto vault");
    // Answering true for this entry makes the vault refuse to be left by the back key.
    game.journal().hook = [](const std::string& entry) { return entry == "vault back"; };
    game.play("key deleteBack\nsettle\nexpect stage vault");
    game.journal().hook = {};

    EXPECT_EQ(game.theatre().changeStage("cellar"), std::nullopt);
    EXPECT_THAT(game.engine().diagnostics().missing(), Contains("stage cellar"));
    game.play("key deleteBack\nsettle\nexpect stage hall");
    game.play("key deleteBack\nsettle\nexpect stage hall");
}

TEST(StageChange, TheMenuFinishesATransitionBeforeItDestroysTheStage) {
    FixtureGame game;
    game.play("goto hall\nclick prop:door");
    ASSERT_TRUE(game.theatre().isChangingStage());
    game.journal().entries.clear();
    game.play("key escape\nwait 1000");
    // Opening the menu lets the vault arrive and finish its postBuild before destroying it. The
    // hall was gone before the journal was emptied, hence no entry for it.
    EXPECT_THAT(lifeCycle(game), ElementsAre("vault arrive", "vault postBuild", "vault destroy"));
    game.play("key escape\nsettle\nexpect stage vault\nclick prop:exit\nsettle\nexpect stage hall");
}

TEST(StageChange, TheOldStageEndsOnlyWhatItStarted) {
    FixtureGame game;
    game.play("goto hall");
    std::vector<std::string> fired;
    const auto start = [&](Stage& stage) {
        // The name is copied, as the stage may be gone when the record is made.
        const auto record = [&fired, name = stage.getName()] { fired.push_back(name); };
        EXPECT_EQ(stage.performWithDelay(400ms, record, 1, "line1"), "line1");
        EXPECT_EQ(stage.performWithDelay(400ms, record), std::nullopt);
        EXPECT_EQ(stage.newTransition(stage.getVisual(), {.time = 400ms, .onComplete = record},
                                      Stage::TransitionKind::To, "flashing"),
                  "flashing");
    };
    // Both stages use the same labels. The hall's two timers and its transition end with it, while
    // the vault's three run to completion after 400 ms.
    start(game.stage());
    game.theatre().changeStage("vault");
    start(game.stage());
    game.wait(1s);
    EXPECT_THAT(fired, ElementsAre("vault", "vault", "vault"));
    EXPECT_TRUE(game.stage().getTransition("flashing"));
}

TEST(FirstStage, ASlotResumesWhereItWasUnlessThatIsNoStageOrTheEnd) {
    FixtureGame game;
    game.play("goto vault\nrestart\nkey escape\nexpect stage vault");
    // Visits are kept per slot: the current one knows the vault, slot 2 does not.
    EXPECT_TRUE(game.theatre().hasStageBeenVisited("vault"));
    EXPECT_FALSE(game.theatre().hasStageBeenVisited("vault", 2));

    for (const std::string saved : {R"("cellar")", R"("../stages/vault")", R"("")", "7"}) {
        // The menu is open while the flag changes, so closing it has to choose the stage from the
        // new value.
        game.play("key escape\nset theatre-currentStage " + saved);
        game.play("key escape\nexpect stage hall");
    }
    // A slot saved at the credits starts over, which also forgets the visits.
    game.play("key escape\nset theatre-currentStage \"credits\"\nkey escape\nexpect stage hall");
    EXPECT_FALSE(game.theatre().hasStageBeenVisited("vault"));
}

TEST(FirstStage, AGameImportedAtTheConsoleClosesTheMenuAndResumesWhereItWas) {
    test::WebServer server;
    const Json endpoints{{"download", server.url("/download")}};
    FixtureGame game(
        {.isSimulator = true, .resources = {{"game/config/endpoints.cfg", endpoints.dump()}}});
    for (const auto& [saved, resumed] : {std::pair{"vault", "vault"}, {"cellar", "hall"}}) {
        SCOPED_TRACE(saved);
        game.play(fmt::format("goto vault\nset theatre-currentStage \"{}\"", saved));
        // The export holds the saved stage; going to the hall afterwards ensures that a return to
        // the vault can only come from the import.
        server.answer("/download", zarn->exportGame().toPayload().dump());
        game.play("goto hall\nkey escape");
        ASSERT_TRUE(zarn->frontend().isOpen());

        Pondrel::terminal().submit("importGame code");
        game.finishRequests();
        game.play(fmt::format("settle\nexpect stage {}", resumed));
        EXPECT_FALSE(zarn->frontend().isOpen());
        EXPECT_EQ(game.theatre().getStages().size(), 1u);
    }
}

TEST(Windows, AreFoundByAnyFormOfTheirNameAndGoWithTheirStage) {
    FixtureGame game;
    game.play("goto hall");
    Stage* window = game.theatre().openWindow("hall-note", {.xScale = 0.5});
    ASSERT_NE(window, nullptr);
    // The stage's ID, its path form and the window's own name all lead to the same window.
    for (const char* name : {"hall-note", "hall/note", "letter"}) {
        EXPECT_EQ(game.theatre().getWindow(name), window) << name;
    }
    EXPECT_EQ(window->getName(), "letter");
    EXPECT_EQ(window->getParentStage(), &game.stage());
    EXPECT_EQ(window->getWidth(), 100);
    EXPECT_NEAR(window->getProp("seal").getVisual()->contentWidth(), 20, 0.01);
    EXPECT_FALSE(game.theatre().hasStageBeenVisited("hall-note"));
    EXPECT_FALSE(game.theatre().closeWindow("vault"));

    game.play("goto vault");
    // The change of stage took the window along, or there would be two.
    EXPECT_EQ(game.theatre().getStages().size(), 1u);
}

TEST(Windows, AModalOneTakesOverOnlyOnceItsScriptsHavePlacedIt) {
    FixtureGame game;
    game.play("goto hall");
    std::vector<Stage*> modalWhilePlaced;
    game.journal().hook = [&](const std::string& entry) {
        if (entry == "letter postBuild") {
            modalWhilePlaced.push_back(game.theatre().getPrimaryWindow());
        }
        return false;
    };
    Stage* first = game.theatre().openWindow("hall-note", {.modal = true});
    Stage* second = game.theatre().openWindow("hall-note", {.modal = true});
    // During its own postBuild a modal window is not yet the primary one: the first sees none, the
    // second still sees the first.
    EXPECT_THAT(modalWhilePlaced, ElementsAre(nullptr, first));
    EXPECT_EQ(game.theatre().getPrimaryWindow(), second);
    // Only marked at this point, which is why first may still be read here.
    EXPECT_TRUE(first->markedForRemoval());
    EXPECT_FALSE(second->markedForRemoval());
}

TEST(Windows, AModalOneBlursTheStageBelowAndKeepsThePointer) {
    for (const bool useSnapshots : {false, true}) {
        SCOPED_TRACE(useSnapshots ? "snapshots" : "groups");
        FixtureGame game;
        Pondrel::settings().set("graphicsUseSnapshots", useSnapshots);
        game.play("goto hall");
        // Just outside the lamp, where its green shows only when a blur spreads it.
        const auto isLampEdgeSharp = [&] { return game.colourAt(82, 0).g < 0.02; };
        EXPECT_TRUE(isLampEdgeSharp());

        // The notice lies outside the window that it opens, and the window is off centre.
        game.play("click prop:notice");
        ASSERT_NE(game.theatre().getPrimaryWindow(), nullptr);
        EXPECT_FALSE(isLampEdgeSharp());
        game.journal().entries.clear();
        // The first click hits the seal in the window; the second is over the hall's door, which
        // the modal window must keep from being pressed.
        game.play("click " + game.at(-60, 30) + "\nclick " + game.at(-150, 0));
        EXPECT_THAT(game.journal().about({"release"}), ElementsAre("letter release seal"));
        EXPECT_THAT(game.journal().about({"letter press"}), ElementsAre("letter press seal"));
        EXPECT_FALSE(game.stage().getProp("door").isPressed());

        game.play("click " + game.at(150, -120) + "\nexpect stage hall");
        EXPECT_EQ(game.theatre().getPrimaryWindow(), nullptr);
        EXPECT_THAT(game.journal().entries, Contains("hall build"));
        EXPECT_TRUE(isLampEdgeSharp());

        // This click closes the window and must not pass through to the lamp, as the last check of
        // the loop confirms.
        game.play("click prop:notice\nclick " + game.at(60, 0) + "\nwait 50");
        EXPECT_EQ(game.theatre().getPrimaryWindow(), nullptr);
        EXPECT_TRUE(isLampEdgeSharp());
        // With a modal window open, the back key closes that window.
        game.play("click prop:notice\nkey deleteBack");
        EXPECT_EQ(game.theatre().getPrimaryWindow(), nullptr);
        EXPECT_THAT(game.journal().about({"hall release lamp"}), IsEmpty());
    }
}

} // namespace
} // namespace test
