/*
 * Checks which items the player has, through pickups, drops, combinations, save slots and export.
 * Being held and having been picked up are separate facts: a drop ends the first and leaves the
 * second unless told to forget. Tests act on the inventory directly or through the terminal, and
 * compare captions, event counts and the lists of items.
 */
#include "tests/zarn/inventory/item_game.h"

#include "zarn/core/exported_game.h"
#include "zarn/flyers/flyers.h"
#include "zarn/libs/terminal/terminal.h"
#include "zarn/messages/messages.h"

namespace test {
namespace {

using namespace adventure;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Kind = ZarnEvent::Kind;

TEST(Items, APickupIsAnnouncedAndSavedUnlessItIsSilent) {
    ItemGame game;
    Inventory& inventory = game.inventory();
    // One case for each source of the caption: the default prefix, an empty prefix, and the item's
    // own text, of which the first entry is shown first.
    const std::pair<const char*, const char*> captions[] = {{"lever", "I picked up a lever."},
                                                            {"scissors", "I picked up scissors."},
                                                            {"shears", "Sharp."}};
    for (const auto& [item, caption] : captions) {
        inventory.pickupItem(item);
        EXPECT_EQ(zarn->messages().currentText(), caption);
    }
    inventory.pickupItems({"badge", "diary"}, "|Both.|");
    inventory.pickupItem("lever");
    // A pickup through pickupItems() without a caption is silent, so the text of the pair before
    // it is still showing. The lever was held already and says nothing either.
    inventory.pickupItems({"left"});
    EXPECT_EQ(zarn->messages().currentText(), "Both.");
    EXPECT_EQ(game.count(Kind::InventoryPickup), 6);
    // Three single pickups and the captioned pair make four saves; the repeated lever and the
    // silent pickup add none.
    EXPECT_EQ(game.count(Kind::SaveEnded), 4);
    EXPECT_EQ(inventory.countItems(), 7);
    EXPECT_EQ(inventory.getItemsForDisplay().size(), 6) << "the camera is left out";

    inventory.pickupItem("unicorn");
    EXPECT_FALSE(inventory.hasItemBeenPickedUp("unicorn"));
}

TEST(Items, ThePopupGoesByItselfOrTakesOneClick) {
    ItemGame game;
    const Point middle = display().screen().centre();
    game.inventory().pickupItem("lever");
    // Covered at 2900 ms and free at 3100, so the popup lasts about three seconds.
    game.wait(2900ms);
    EXPECT_TRUE(game.inventory().covers(middle));
    game.wait(200ms);
    EXPECT_FALSE(game.inventory().covers(middle));

    game.inventory().showInventoryIconPopup({"lever", "scissors"});
    EXPECT_TRUE(game.inventory().covers(middle + Point{145, 0}));
    EXPECT_TRUE(game.inventory().covers(middle - Point{145, 0}));
    // The lamp is under this point, yet the popup swallows the click and nothing reaches the
    // journal. The next click gets through.
    game.play("click " + game.at(60, 0));
    EXPECT_THAT(game.takeClicks(), IsEmpty());
    game.play("click prop:lamp\nexpect caption It hums.");
}

TEST(Items, ADroppedItemStillCountsAsPickedUp) {
    ItemGame game;
    Inventory& inventory = game.inventory();
    Pondrel::terminal().submit("pickupItems left lever");
    Pondrel::terminal().submit("dropItem left");
    inventory.dropItem("lever", /*forget=*/true);
    EXPECT_TRUE(inventory.hasItemBeenPickedUp("left"));
    EXPECT_FALSE(inventory.isItemCurrentlyHeld("left"));
    EXPECT_FALSE(inventory.hasItemBeenPickedUp("lever"));

    // The left half was dropped above, but having been picked up once is enough for the auto
    // combination. It drops both halves and leaves the whole.
    inventory.pickupItem("right");
    EXPECT_THAT(inventory.getItemsForDisplay(), ElementsAre("whole"));
}

TEST(Items, BelongToTheirSlot) {
    ItemGame game;
    game.hold({"lever"});
    game.play("save\ngive scissors\nclick item:lever");
    game.inventory().dropItem("camera");
    EXPECT_TRUE(game.inventory().hasItemBeenPickedUp("scissors", 1));
    EXPECT_TRUE(game.inventory().isItemCurrentlyHeld("scissors")) << "asking must not lose it";

    zarn->load(2);
    EXPECT_THAT(game.inventory().heldItems(), ElementsAre("camera"));
    EXPECT_EQ(game.selected(), "");
    EXPECT_FALSE(game.inventory().isOpen());
    // Looks into slot 1 while slot 2 is the one loaded.
    EXPECT_TRUE(game.inventory().isItemCurrentlyHeld("scissors", 1));

    zarn->load(1);
    game.restart();
    const auto everything = UnorderedElementsAre("camera", "lever", "scissors");
    EXPECT_THAT(game.inventory().heldItems(), everything);

    const ExportedGame exported = zarn->exportGame();
    zarn->reset();
    EXPECT_THAT(game.inventory().heldItems(), ElementsAre("camera"));
    // One unreadable part is enough to refuse the import, even with good flags and settings beside
    // it.
    EXPECT_FALSE(zarn->importGame({exported.flags, "rubbish", exported.settings}));
    EXPECT_TRUE(zarn->importGame(exported));
    EXPECT_THAT(game.inventory().heldItems(), everything);
}

TEST(Items, AnAssembledDocumentBecomesAnItem) {
    ItemGame game;
    game.play("give left");
    zarn->flyers().openFlyer("inventoryItem-diary-1");
    // The event is sent by hand in place of piecing the flyers together. The letter names the
    // group torn, so it is given and its drop list removes the left half; the open flyer closes by
    // itself within 2100 ms.
    zarn->dispatch({Kind::FlyerGroupLocked, "torn"});
    EXPECT_THAT(game.inventory().getItemsForDisplay(), ElementsAre("letter"));
    EXPECT_EQ(zarn->flyers().countFlyers(), 1);
    game.wait(2100ms);
    EXPECT_EQ(zarn->flyers().countFlyers(), 0);
}

} // namespace
} // namespace test
