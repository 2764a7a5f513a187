/*
 * Plays one story through on several kinds of device, steering the game mostly by script lines and
 * clicks. The helpers of Voyage each play a chapter and check it on the way, and their order
 * matters: cutTheParcelOpen() yields the halves that pieceTheChartTogether() joins, and
 * travelToTheDeck() leads to the camera that followTheCameraTutorial() picks up. The first test
 * then looks for the outcome after a restart and in two save slots. The second compares photos
 * with the stage drawn alone.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/render/image_codec.h"
#include "tests/zarn/photos/photo_game.h"
#include "zarn/flyers/flyer.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/inventory/inventory.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/notifications/notification.h"
#include "zarn/notifications/notifications.h"
#include "zarn/stage/script_registry.h"
#include "zarn/stage/stage.h"
#include "zarn/stage/stage_script.h"
#include "zarn/theatre/theatre.h"

#include <gmock/gmock.h>

// The inventory, documents, hints, map, camera and cards together, as a player meets them.

namespace {

using namespace adventure;
using test::targetAt;
using test::targetOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Script lines know this flag as game-stages-cabin-parcelOpen, with the stage's name built in.
constexpr Flag<bool> parcelOpen{"cabin", "parcelOpen"};
// The width of a blank sheet, and so the distance between the centres of two sheets that lie edge
// to edge at full size.
constexpr int halfWidth = 60;

/// The knife opens the parcel, which holds the second half of a chart of the deck.
class Cabin : public StageScript {
public:
    void onBuild() override {
        enterArea("ship");
        zarn->notifications().setUpCameraTutorial();
    }

    bool onItemUse(std::string_view item, Prop& prop, const PointerInput&) override {
        // Every other pairing returns false before the flag or the inventory is touched.
        if (item != "knife" || !prop.is("parcel")) return false;
        set(parcelOpen);
        pickUp("rightHalf");
        return true;
    }
};

std::string blankPaper() {
    engine::Bitmap paper = engine::Bitmap::blank(halfWidth, 80);
    // 255 in every byte makes the paper white and, where there is an alpha channel, opaque.
    std::ranges::fill(paper.bytes, 255);
    return engine::encodeImage(paper, engine::ImageFormat::Png).value();
}

/// Played on each kind of device.
class Voyage : public testing::TestWithParam<const char*>, public test::TestGame {
public:
    Voyage()
        : TestGame(
              {.profile = GetParam(),
               .fixtures = "tests/zarn/adventure/fixtures",
               .resources = {{"half.png", blankPaper()},
                             {"game/images/frontend/newLocationPopup/deck.png", blankPaper()},
                             {"game/images/frontend/newLocationPopup/text_deck.png", blankPaper()}},
               .addScripts = [](ScriptRegistry& scripts) { scripts.addStage<Cabin>("cabin"); }}) {
        play("goto cabin\nwait 500");
    }

    /// Each of these gives the game time to answer.
    void click(const std::string& target) { play("click " + target + "\nwait 3500"); }
    // Passes through `by` and rests there before going on to `to`. Callers with no need of a
    // detour give the destination twice.
    void drag(const std::string& from, const std::string& by, const std::string& to) {
        play("press " + from + "\nmove " + by + "\nwait 400\nmove " + to + "\nrelease\nwait 3500");
    }
    // Does nothing when the inventory is open already, so it can stand before any step that needs
    // the items within reach.
    void openInventory() {
        if (!zarn->inventory().isOpen()) click("hud:inventory-closed");
    }

    static std::vector<std::string> texts() {
        std::vector<std::string> texts;
        for (const auto& text : display().visibleTexts()) texts.push_back(text->text());
        return texts;
    }
    // Leaves out what a device grants at the start, so that one expectation does for all the
    // devices.
    static std::vector<std::string> itemsFound() {
        auto items = zarn->inventory().heldItems();
        std::erase(items, "magnifyingLens"); // A phone starts with it.
        return items;
    }
    // A card that was never added and one that is hidden both count as not up.
    static bool isCardUp(std::string_view id) {
        const Notification* card = zarn->notifications().get(id);
        return card && card->isVisible();
    }
    // The count catches a card from an earlier step that has stayed up beside the expected one.
    static void expectOnlyCard(std::string_view id) {
        EXPECT_TRUE(isCardUp(id)) << id;
        EXPECT_EQ(zarn->notifications().getVisibleCount(), 1) << id;
    }

    // The solution must be absent before the click as well, or the second check could pass with
    // the text there all along.
    void revealTheHint() {
        click("hud:hints");
        click(R"(text:"The parcel")");
        EXPECT_THAT(texts(), Not(Contains("Fit the blade to the handle.")));
        click(R"(text:"Reveal Solution")");
        EXPECT_THAT(texts(), Contains("Fit the blade to the handle."));
        click("hud:hints");
    }

    // Three of the items lie loose in the cabin. The fourth, rightHalf, comes from
    // Cabin::onItemUse() once the knife made here meets the parcel.
    void cutTheParcelOpen() {
        for (const std::string item : {"handle", "blade", "leftHalf"}) click("prop:" + item);
        openInventory();
        drag("item:handle", "item:blade", "item:blade");
        play("expect item knife");
        openInventory();
        drag("item:knife", "640 200", "prop:parcel");
        play("expect flag game-stages-cabin-parcelOpen true");
    }

    void pieceTheChartTogether() {
        // An item being examined is a flyer named after it. Throwing names the half that did not
        // open, where a null flyer would crash the run.
        const auto placeOf = [](const std::string& half) {
            const Flyer* flyer = zarn->flyers().getFlyer("inventoryItem-" + half);
            if (!flyer) throw test::DriverError(half + " is not being examined");
            return flyer->getCentre();
        };
        // Each half is gripped at its centre, so the point of release is where that centre should
        // end up.
        const Point left{150, 120};
        openInventory();
        click("item:leftHalf");
        drag(targetAt(placeOf("leftHalf")), targetAt(left), targetAt(left));
        click("item:rightHalf");
        // Measured from where the left half lies now, not from where it was aimed. If it landed on
        // 150, 120, the right half goes to 210, 120.
        const std::string beside = targetAt(placeOf("leftHalf") + Point{halfWidth, 0});
        drag(targetAt(placeOf("rightHalf")), beside, beside);
        play("expect item chart\nwait 3000");
    }

    void travelToTheDeck() {
        if (zarn->frontend().getCurrentPopupName()) click("640 360");
        click("hud:locations");
        click("text:Deck");
        play("settle\nexpect stage deck");
    }

    // Cabin::onBuild() set this tutorial up. Each step does what the card on show is about and
    // checks that the next card has replaced it, so a step left out or moved breaks those after
    // it.
    void followTheCameraTutorial() {
        click("prop:camera");
        expectOnlyCard("takePhoto");
        click("hud:camera");
        expectOnlyCard("viewPhoto");
        // Takes a second photo, so that one can be deleted at the end and one is left for
        // expectItAllKept().
        click("hud:camera");
        click("hud:photoAlbum-closed");
        EXPECT_THAT(texts(), Contains("Ship - Deck"));
        expectOnlyCard("editPhoto");

        const auto photos = zarn->camera().photos().getPhotoIDs();
        click(targetOf("editButton-" + photos.at(0)));
        expectOnlyCard("drawOnPhoto");
        drag("400 400", "600 500", "800 400");
        expectOnlyCard("clearPhoto");
        click(targetOf("clearButton"));
        expectOnlyCard("closePhoto");
        // Drawn again because the clear button has just wiped the first line, and
        // expectItAllKept() looks for notes on the photo that remains.
        drag("400 400", "600 500", "800 400");
        click(targetOf("closeButton"));
        expectOnlyCard("popoutPhoto");

        click(targetOf("popoutButton-" + photos.at(1)));
        expectOnlyCard("movePhoto");
        drag("640 360", "650 380", "660 400");
        expectOnlyCard("deletePhoto");
        click(targetOf("flyer-delete"));
        EXPECT_EQ(zarn->notifications().getVisibleCount(), 0);
    }

    void expectItAllKept() {
        // The match is exact, so it also shows that the parts are gone: handle and blade into the
        // knife, both halves into the chart.
        EXPECT_THAT(itemsFound(), UnorderedElementsAre("cameraAndPhotoAlbum", "knife", "chart"));
        EXPECT_TRUE(zarn->flags().isSet(parcelOpen));
        EXPECT_TRUE(zarn->locations().isLocationUnlocked("deck"));
        EXPECT_TRUE(zarn->locations().hasLocationBeenVisited("deck"));
        EXPECT_EQ(zarn->notifications().getVisibleCount(), 0);
        const PhotoStore& store = zarn->camera().photos();
        // An ASSERT, because front() on an empty list in the next check would be undefined
        // behaviour.
        ASSERT_EQ(store.getPhotoIDs().size(), 1);
        EXPECT_THAT(store.getNotePaths(store.getPhotoIDs().front()), Not(IsEmpty()));
    }

    // Asks for the opposite of expectItAllKept(), to show that progress in one slot does not leak
    // into another.
    void expectNoneOfIt() {
        EXPECT_THAT(itemsFound(), IsEmpty());
        EXPECT_FALSE(zarn->flags().isSet(parcelOpen));
        EXPECT_FALSE(zarn->locations().isLocationUnlocked("deck"));
        EXPECT_FALSE(zarn->locations().hasLocationBeenVisited("deck"));
        EXPECT_EQ(zarn->flyers().countFlyers(), 0);
        EXPECT_EQ(zarn->camera().count(), 0);
        EXPECT_FALSE(zarn->camera().hasStageBeenPhotographed("deck"));
    }
};

TEST_P(Voyage, IsKeptByItsSlotAndByNoOther) {
    revealTheHint();
    cutTheParcelOpen();
    pieceTheChartTogether();
    travelToTheDeck();
    followTheCameraTutorial();
    expectItAllKept();
    EXPECT_EQ(engine::json::parse(play("state")).value()["missing"], Json::array());

    // The script gives no save command, so this also relies on the progress having been written
    // without one.
    play("restart\nclick text:\"Resume Game\"\nsettle\nwait 500\nexpect stage deck");
    expectItAllKept();

    zarn->load(2);
    play("goto cabin\nwait 500");
    expectNoneOfIt();
    play("goto deck");
    click("prop:camera");
    // The tutorial starts from its first card in this slot, although it was finished in the other.
    expectOnlyCard("takePhoto");

    zarn->load(1);
    // Building the cabin sets the tutorial up again, and expectItAllKept() wants no card to show,
    // as this slot has finished it.
    play("goto cabin\nwait 500");
    expectItAllKept();
}

TEST_P(Voyage, APhotoHoldsTheStageAndNothingThatLiesOverIt) {
    // Gives the inventory an item for the pointer to rest on in one of the overlays below.
    click("prop:handle");
    play("give cameraAndPhotoAlbum");

    zarn->locations().unlockLocation("deck", {.silent = true});
    zarn->notifications().add({.id = "card", .text = "|A card.|"});
    zarn->notifications().get("card")->show(/*force=*/true);

    // The game is not reset between passes, so each begins with whatever the one before left on
    // the screen.
    for (const std::string overlay :
         {"click prop:blade", "move prop:parcel\nwait 1000",
          "click hud:inventory-closed\nwait 500\nmove item:handle", "click hud:hints",
          "click hud:hints\nwait 300\nclick hud:locations", "click hud:photoAlbum-closed"}) {
        SCOPED_TRACE(overlay);
        play(overlay + "\nwait 300\nsave");
        zarn->messages().show("|A caption.|");
        wait(300ms);
        const auto id = zarn->camera().takePhoto().value();
        const auto file = engine().files().read(zarn->camera().photos().getPhotoPath(id)).value();
        const auto photo = engine::decodeImage(file).value();
        // The expected picture is the stage's visual drawn alone at the photo's own scale. With
        // contents 720 units high, a photo of 1,440 pixels gives 2 pixels per unit.
        const auto stage = display().capturePixels(
            {.what = zarn->theatre().getCurrentStage()->getVisual(),
             .pixelsPerUnit = photo.height / display().screen().contentHeight()});
        // Equality is exact, so a trace of the pointer, a panel, the card or the caption in the
        // photo would fail it.
        EXPECT_TRUE(photo == stage);
        wait(4s);
    }
}

// The parameter becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(On, Voyage, testing::Values("desktop", "phone", "console"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
