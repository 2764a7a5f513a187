/*
 * Checks the buttons over the stage: where they are placed, when they are shown and what a click
 * on them does. HudLayout is tested alone with plain numbers, while the other tests play a MapGame
 * and read back the names of the shown buttons or the texts on the display. Stage visits, held
 * items, open panels, settings and photos all change that set, so a test first brings the game to
 * a known stage and then alters one thing after another. The last two cover the labels for version
 * and frame rate.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/zarn/locations/map_game.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hud/hud_layout.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/messages/messages.h"
#include "zarn/theatre/theatre.h"

namespace test {
namespace {

using namespace adventure;
using Pondrel::settings;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The names keep the order of getButtons, and the tests that use ElementsAre expect that to be
// alphabetical.
std::vector<std::string> shownButtons() {
    std::vector<std::string> names;
    for (const auto& [name, button] : zarn->hud().getButtons()) {
        if (button->isShown()) names.push_back(name);
    }
    return names;
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    for (const auto& text : display().visibleTexts()) texts.push_back(text->text());
    return texts;
}

// A spot low on the screen where a click goes back without touching the button. The other spot
// lies away from the edges, where the HUD has nothing to press.
const Point inBackZone{100, 310};
const Point midScreen{250, 160};

TEST(HudLayout, GathersTheButtonsForEitherHand) {
    // The inventory, map and menu buttons share inventoryX, and the camera and the album share
    // cameraX. The hints button needs a point of its own because it changes row as well.
    struct Case {
        bool isLeftHanded, isOneHanded;
        double inventoryX, cameraX, backX;
        Point hints;
    };
    // The columns are at 50 and 450, and the top and bottom rows at 26 and 294.
    for (const Case& expected :
         {Case{false, false, 50, 450, 250, {450, 26}}, Case{true, false, 450, 50, 250, {50, 26}},
          Case{false, true, 450, 406, 366, {450, 70}}, Case{true, true, 50, 94, 134, {50, 70}}}) {
        // Neighbours are 44 apart, the button size and 4 more. For one right hand the camera moves
        // from the far column to 450 - 44 = 406, and the hints drop from 26 to 70. The left-handed
        // cases mirror these about the middle at 250, so 406 becomes 94 and 366 becomes 134. Only
        // the reset button stays at the same place in all four cases.
        const HudLayout layout{.screen = {500, 320},
                               .inset = {22, 8},
                               .buttonSize = 40,
                               .overscan = 0.1,
                               .isLeftHanded = expected.isLeftHanded,
                               .isOneHanded = expected.isOneHanded};
        const std::map<std::string, Point> places{{"inventory-open", {expected.inventoryX, 294}},
                                                  {"locations", {expected.inventoryX, 250}},
                                                  {"menu", {expected.inventoryX, 26}},
                                                  {"camera", {expected.cameraX, 294}},
                                                  {"photoAlbum-closed", {expected.cameraX, 250}},
                                                  {"hints", expected.hints},
                                                  {"back", {expected.backX, 302}},
                                                  {"reset", {450, 160}}};
        for (const auto& [name, place] : places) {
            EXPECT_NEAR(layout.positionOf(name).x, place.x, 1e-6) << name;
            EXPECT_NEAR(layout.positionOf(name).y, place.y, 1e-6) << name;
        }
    }
}

TEST(Hud, OffersOnlyTheButtonsThatHaveSomethingToDo) {
    MapGame game;
    // Before the first stage there is nothing to act on, so even the menu button is missing.
    EXPECT_THAT(shownButtons(), IsEmpty());
    game.visit("bridge");
    EXPECT_THAT(shownButtons(), ElementsAre("hints", "menu"));

    // A second place, a stage with a way back and an item in hand bring four more buttons.
    game.visit("mast");
    game.visit("bridge-desk");
    game.play("give lever\nwait 50");
    EXPECT_THAT(shownButtons(),
                ElementsAre("back", "hints", "inventory-closed", "locations", "menu", "reset"));

    // Taken while the inventory is closed; opening it must lift the back button, and y gets
    // smaller upwards.
    const double backY = game.hud().getButton("back")->y;
    game.play("click hud:inventory-closed\nwait 1000");
    EXPECT_THAT(shownButtons(), Contains("inventory-open"));
    EXPECT_LT(game.hud().getButton("back")->y, backY);
    // The inventory button changes its name with its state, so this click closes the panel again
    // before the reset button is used.
    game.play("click hud:inventory-open\nwait 1000\nclick hud:reset\nexpect flag deskReset true");
    EXPECT_FALSE(zarn->inventory().isOpen());
}

TEST(Hud, GoesBackByButtonAndByZoneOnEveryKindOfDevice) {
    for (const char* profile : {"desktop", "phone", "console"}) {
        SCOPED_TRACE(profile);
        MapGame game({.profile = profile});
        game.visit("mast"); // Or the desk would announce it.
        for (const std::string& target : {std::string("hud:back"), game.at(inBackZone)}) {
            game.visit("bridge-desk");
            game.play("click " + target + "\nsettle\nexpect stage bridge");
        }
        // The click in the back zone must be used up by the HUD and not reach the stage behind it
        // as well.
        EXPECT_FALSE(zarn->flags().isSet(Flag<bool>{"wallPressed"}));
    }
}

TEST(Hud, WorksTheCameraAndThePanelsWithNoWayBackFromUnderThem) {
    MapGame game;
    game.visit("mast");
    game.visit("bridge-desk");
    // The camera alone doesn't bring the album button; it can be clicked in the loop below only
    // after a photo has been taken.
    game.play("give cameraAndPhotoAlbum\nwait 100");
    EXPECT_THAT(shownButtons(), Not(Contains("photoAlbum-closed")));
    game.play("click hud:camera\nwait 4000");

    // The album button has another name once the album is open, while the hints button keeps its
    // own.
    for (const auto& [opener, closer] :
         {std::pair{"photoAlbum-closed", "photoAlbum-open"}, {"hints", "hints"}}) {
        SCOPED_TRACE(opener);
        game.play(std::string("click hud:") + opener + "\nwait 500");
        EXPECT_THAT(shownButtons(), Not(Contains("back")));
        // The zone has to go along with the button, or a click on the open panel could leave the
        // stage under it.
        EXPECT_FALSE(game.hud().covers(inBackZone));
        game.play(std::string("click hud:") + closer + "\nwait 500");
        EXPECT_THAT(shownButtons(), Contains("back"));
    }
}

TEST(Hud, TheBackZoneClosesAWindowBeforeItLeavesTheStage) {
    MapGame game;
    game.visit("mast");
    game.visit("bridge-desk");
    zarn->theatre().openWindow("galley", {.modal = true});
    game.play("wait 100");
    EXPECT_THAT(shownButtons(), Not(Contains("back")));
    // The first click in the zone is spent on the window, so the stage must still be the desk.
    game.play("click " + game.at(inBackZone) + "\nsettle\nexpect stage bridge-desk");
    EXPECT_EQ(zarn->theatre().getPrimaryWindow(), nullptr);
}

TEST(Hud, MarksBarTheWayBackUntilTheNextStage) {
    MapGame game;
    game.visit("mast");
    game.visit("bridge-desk");
    // The mark has to stop both ways back, so the test clicks the button and then the zone.
    game.hud().markButtonAsDisabled("back");
    game.hud().markButtonAsHidden("locations");
    game.play("click hud:back\nclick " + game.at(inBackZone) +
              "\nsettle\nexpect stage bridge-desk");
    EXPECT_THAT(shownButtons(), Not(Contains("locations")));

    game.visit("bridge");
    EXPECT_FALSE(game.hud().isButtonMarkedAsDisabled("back"));
    EXPECT_THAT(shownButtons(), Contains("locations"));
}

TEST(Hud, AButtonActsOnAReleaseAnywhereButNotOnALaterOne) {
    MapGame game;
    game.visit("bridge");
    // The HUD is hidden between press and release, so the press must be forgotten. If it were
    // kept, the later click in the middle of the screen would open the menu.
    game.play("press hud:menu");
    game.hud().hide();
    game.play("release");
    game.hud().show();
    game.play("click " + game.at(midScreen));
    EXPECT_FALSE(zarn->frontend().isOpen());

    // Here the pointer leaves the button before the release, and that still counts as a click on
    // it.
    game.play("press hud:menu\nmove " + game.at(midScreen) + "\nrelease");
    EXPECT_TRUE(zarn->frontend().isOpen());
    EXPECT_FALSE(game.hud().isVisible());
}

TEST(Hud, StaysHiddenInListedStagesAndInImmersiveMode) {
    MapGame game;
    game.visit("bridge");
    // While this mode is on, show() must have no effect; the second press brings the HUD back
    // without another call.
    game.play("key f2");
    game.hud().show();
    EXPECT_FALSE(game.hud().isVisible());
    game.play("key f2");
    EXPECT_TRUE(game.hud().isVisible());

    game.visit("film");
    game.hud().show();
    EXPECT_FALSE(game.hud().isVisible());

    game.hud().clearAllStagesFromHiddenList();
    game.hud().addStageToHiddenList("bridge");
    // A stage listed by its short name is also found by its full one.
    EXPECT_TRUE(game.hud().shouldBeHiddenInStage("game-stages-bridge"));
    // A reset must undo both changes made at run time: bridge leaves the list, and film, which was
    // cleared, is on it again.
    zarn->reset();
    EXPECT_FALSE(game.hud().shouldBeHiddenInStage("bridge"));
    EXPECT_TRUE(game.hud().shouldBeHiddenInStage("film"));
}

TEST(Hud, IsNeverInAPhotoAndReturnsOnlyIfItShould) {
    MapGame game;
    game.visit("bridge");
    // Goes through both events of a photo and reports whether the HUD came back. The map must be
    // closed during the photo too, which matters for the second call, made with the map open.
    const auto isShownAfterPhoto = [&] {
        zarn->dispatch({ZarnEvent::Kind::PrePhoto});
        EXPECT_FALSE(game.hud().isVisible());
        EXPECT_FALSE(game.locations().isOpen());
        zarn->dispatch({ZarnEvent::Kind::PostPhoto});
        return game.hud().isVisible();
    };
    EXPECT_TRUE(isShownAfterPhoto());
    game.locations().open();
    EXPECT_TRUE(isShownAfterPhoto());
    // A HUD that was hidden before the photo must stay hidden after it.
    game.hud().hide();
    EXPECT_FALSE(isShownAfterPhoto());
}

TEST(Hud, FadesWhileThePointerIsAwayFromTheEdges) {
    MapGame game;
    settings().set("hudAutoShowHide", true);
    game.visit("bridge");
    // The fading is done on the group that holds the button, so the alpha is read from the parent.
    const auto buttons = game.hud().getButton("menu")->parent();
    game.play("move " + game.at(midScreen) + "\nwait 300");
    EXPECT_EQ(buttons->alpha, 0);
    game.play("move " + game.at({5, 160}) + "\nwait 300");
    EXPECT_EQ(buttons->alpha, 1);
}

TEST(Hud, BouncesTheMapButtonUntilTheNewLocationIsVisited) {
    MapGame game;
    game.visit("bridge");
    const auto button = game.hud().getButton("locations");
    // Must be read before the bouncing begins, since the rise is measured from it.
    const double restingY = button->y;
    // Watches 90 ticks and keeps the greatest height above the resting place. It starts from 0, so
    // a button that stands still, or one that sinks, gives exactly 0.
    const auto highestRise = [&] {
        double rise = 0;
        for (int tick = 0; tick < 90; ++tick) {
            game.tick();
            rise = std::max(rise, restingY - button->y);
        }
        return rise;
    };
    game.play("give scissors\nwait 6000");
    EXPECT_GT(highestRise(), 3);
    game.visit("galley");
    EXPECT_EQ(highestRise(), 0);
}

TEST(Hud, ReloadingTakesUpTheSettings) {
    MapGame game;
    game.visit("bridge");
    settings().set("accessibilityLeftHanded", true);
    settings().set("hintsHideButtonInHud", true);
    // The settings were changed after the HUD had been built, so it has to be built again to
    // follow them. It stays hidden after that until show() is called.
    game.hud().reload();
    EXPECT_FALSE(game.hud().isVisible());
    game.hud().show();
    EXPECT_THAT(shownButtons(), ElementsAre("menu"));
    // For the left hand the menu button changes sides, to the right half of the screen.
    EXPECT_GT(game.hud().getButton("menu")->x, midScreen.x);
}

TEST(HudLabels, NameABetaAndItsFiguresButGiveWayToCaptions) {
    const std::string label = "Kelvane - Beta v2.1 ( b7 )";
    // The label is put together from these three values: "beta", "2.1" and the build number after
    // a b.
    MapGame game({.resources = {{"game/config/build.cfg",
                                 R"({"version": "2.1", "build": "7", "stage": "beta"})"}}});
    settings().set("debugMenuEnabled", true);
    settings().set("debugMenuMemory", false);
    game.visit("bridge");
    EXPECT_THAT(shownTexts(), Contains(label));
    EXPECT_THAT(shownTexts(), Contains(StartsWith("\nFPS: ")));

    // A caption must push out both the label and the figures, not just one of them.
    zarn->messages().show("Hello.");
    game.play("wait 100");
    EXPECT_THAT(shownTexts(), Not(Contains(label)));
    EXPECT_THAT(shownTexts(), Not(Contains(StartsWith("\nFPS: "))));
}

TEST(HudLabels, AReleaseHasNoneEvenAfterAScreenshot) {
    MapGame game;
    game.visit("bridge");
    // Taking a screenshot must not leave a label behind in a game that isn't marked as a beta.
    zarn->takeScreenshot();
    EXPECT_THAT(shownTexts(), Not(Contains(StartsWith("Kelvane"))));
}

} // namespace
} // namespace test
