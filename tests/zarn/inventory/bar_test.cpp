/*
 * Plays scripted input into a running game and checks what the inventory bar, the item in hand and
 * the action phrase make of it. A test builds an ItemGame, which starts settled in the hall, feeds
 * it commands one to a line, and reads the outcome from the inventory, the event counts or the
 * journal's clicks. State carries over from one play() to the next within a test, so the order of
 * steps matters.
 */
#include "tests/zarn/inventory/item_game.h"

#include "engine/base/json.h"
#include "zarn/flyers/flyers.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/messages/messages.h"

namespace test {
namespace {

using namespace adventure;
using testing::Contains;
using testing::ElementsAre;
using Kind = ZarnEvent::Kind;

std::string phrase() {
    return zarn->inventory().getActionPhrase();
}

TEST(InventoryBar, OpensOnlyWithSomethingToShow) {
    ItemGame game;
    // The camera is held from the start but is left out of the display, so the bar has nothing to
    // show and stays shut.
    game.play("key i");
    EXPECT_FALSE(game.inventory().isOpen());
    // This q puts the lever down and leaves the bar open; the next q, with nothing in hand, closes
    // it.
    game.play("give lever\nkey i\nwait 300\nclick item:lever\nkey q");
    EXPECT_EQ(game.selected(), "");
    EXPECT_TRUE(game.inventory().isOpen());
    game.play("key q\nwait 300\nkey i");
    game.inventory().dropItem("lever");
    EXPECT_FALSE(game.inventory().isOpen());
    // Both openings come from key i once the lever is held; the refused one is not counted. The
    // one closing is that by key q: losing the last item shuts the bar without adding an
    // InventoryClosed here.
    EXPECT_EQ(game.count(Kind::InventoryOpened), 2);
    EXPECT_EQ(game.count(Kind::InventoryClosed), 1);
}

TEST(InventoryBar, TheMenuKeyPutsDownTheItemInHandFirst) {
    ItemGame game;
    game.play("give lever\nkey i\nwait 300\nclick item:lever\nkey escape");
    EXPECT_EQ(game.selected(), "");
    EXPECT_FALSE(zarn->frontend().isOpen());
    game.play("key escape\nwait 300");
    EXPECT_TRUE(zarn->frontend().isOpen());
}

TEST(InventoryBar, KeepsEveryIconOnItselfWhateverTheirSize) {
    ItemGame game;
    game.hold({"lever", "scissors", "badge", "diary", "shears"});
    for (const double side : {34, 110}) {
        Pondrel::settings().set("inventoryIconSize", side);
        game.inventory().open(true);
        for (const std::string& item : game.inventory().getItemsForDisplay()) {
            const Bounds icon = game.inventory().getIcon(item)->contentBounds();
            EXPECT_TRUE(game.inventory().isPositionWithinInventory({icon.xMin, icon.yMin}));
            EXPECT_TRUE(display().screen().bounds().contains({icon.xMax, icon.yMax}));
        }
    }
    // Five icons of 110 take two rows with a gap of 5, which makes 225. The loop must end on 110
    // for this to hold.
    EXPECT_EQ(game.inventory().getIconsHeight(), 2 * 110 + 5);

    Pondrel::settings().set("inventoryIconSize", 900);
    game.inventory().open(true);
    EXPECT_EQ(game.inventory().getIconsHeight(), 5 * 900 + 4 * 5) << "one to a row";
}

TEST(InventoryBar, FollowsThePointerWithoutForgettingTheSelection) {
    ItemGame game;
    game.set("inventoryAutoOpenClose", true);
    game.set("inventoryDeselectItemOnClose", true);
    game.play("give lever\nmove 640 690\nwait 300\nclick item:lever\nwait 300");
    EXPECT_EQ(game.selected(), "lever");
    game.play("move 640 300");
    EXPECT_FALSE(game.inventory().isOpen());
    EXPECT_EQ(game.selected(), "");
}

TEST(ItemUse, HappensOnceForEachGesture) {
    for (const char* profile : {"desktop", "phone", "console"}) {
        SCOPED_TRACE(profile);
        ItemGame game({.profile = profile});
        // The lever works on the knob alone, and stays in hand when it does unless it was dropped
        // there: a dragged item closes the bar, and is let go with it. Holding the mouse button
        // over the stage drags the item in hand, but that is still a click.
        const auto usesIn = [&](const std::string& gesture, const char* inHandAfter = "") {
            // The gesture before may have left the lever in hand, and a click on its icon would
            // then put it back instead of taking it up.
            game.inventory().deselectCurrentlySelectedItem();
            game.hold({"lever"});
            game.play(gesture + "\nwait 300");
            EXPECT_EQ(game.selected(), inHandAfter) << gesture;
            auto clicks = game.takeClicks();
            // Only presses are dropped, so a stray release or a second use would still fail the
            // exact match below.
            std::erase_if(clicks,
                          [](const auto& entry) { return entry.starts_with("hall press"); });
            return clicks;
        };
        const std::string drag = "press item:lever\nmove " + game.at(0, 80) + "\n";
        // pad buttonY closes the bar with the lever selected, so the click on the stage finds it
        // already shut; after a plain click on the icon the bar is still open.
        const std::string takeInHand = "click item:lever\npad buttonY\nwait 300\n";

        EXPECT_THAT(usesIn("click item:lever\nclick prop:knob", "lever"),
                    ElementsAre("hall use knob"));
        EXPECT_FALSE(game.inventory().isOpen());
        EXPECT_THAT(usesIn(takeInHand + "click prop:knob", "lever"), ElementsAre("hall use knob"));
        EXPECT_THAT(usesIn(drag + "move prop:knob\nrelease"), ElementsAre("hall use knob"));
        EXPECT_THAT(usesIn(drag + "wait 300\nmove prop:lamp\nrelease"),
                    ElementsAre("hall use lamp"));
        EXPECT_THAT(usesIn(drag + "release"), ElementsAre("hall use blank"));

        game.set("inventoryDeselectItemOnInvalidUse", false);
        for (const std::string& takeUp : {takeInHand, std::string("click item:lever\n")}) {
            game.inventory().deselectCurrentlySelectedItem();
            game.hold({});
            game.play(takeUp + "click prop:lamp\nwait 300");
            EXPECT_THAT(game.takeClicks(), Contains("hall use lamp"));
            EXPECT_EQ(game.selected(), "lever") << takeUp << "kept in hand after a wrong use";
        }
        game.set("inventoryDeselectItemOnInvalidUse", true);
    }
}

TEST(ItemUse, AWrongUseSaysSoAndARightOnePutsAwayWhatWasSaidBefore) {
    ItemGame game;
    // Each run starts from a known caption, so the outcomes can be told apart: "A knob." left
    // alone, replaced by the configured invalidUse text, or cleared.
    const auto captionAfter = [&](const std::string& gesture) {
        zarn->messages().show("|A knob.|");
        game.hold({"lever"});
        game.play("press item:lever\nmove " + game.at(0, 80) + "\nwait 300\n" + gesture +
                  "\nwait 100");
        return zarn->messages().currentText();
    };
    EXPECT_EQ(captionAfter("move prop:lamp\nrelease"), "Not there.");
    EXPECT_EQ(captionAfter("move prop:knob\nrelease"), "");
}

TEST(ItemUse, TellsWhereTheItemInHandIsAndWhatIsHeld) {
    ItemGame game;
    game.hold({"lever", "scissors"});
    Inventory& inventory = game.inventory();
    // Places start at 1 and follow the order of pickup: camera 1, lever 2, scissors 3. So 0 and 4
    // both lie outside.
    EXPECT_EQ(inventory.getItemIndexFromID("camera"), 1) << "a hidden item has its place too";
    EXPECT_EQ(inventory.getItemIndexFromID("scissors"), 3);
    EXPECT_EQ(inventory.getItemIndexFromID("badge"), std::nullopt);
    EXPECT_EQ(inventory.getItemIDFromIndex(2), "lever");
    for (const int outside : {0, 4}) EXPECT_EQ(inventory.getItemIDFromIndex(outside), std::nullopt);

    const Bounds tile = inventory.getIcon("lever")->contentBounds();
    EXPECT_EQ(inventory.getDraggingItemSize(), std::nullopt);
    game.pressMouse(tile.centre());
    game.tick(2);
    // A press alone settles the size; position and bounds stay empty until the pointer has moved
    // far enough to drag.
    EXPECT_EQ(inventory.getDraggingItemSize(), tile.size());
    EXPECT_EQ(inventory.getDraggingItemPosition(), std::nullopt);
    EXPECT_EQ(inventory.getDraggingItemBounds(), std::nullopt);

    // Along the bar, so that it stays open.
    const Point along = tile.centre() + Point{0, -8};
    // A move of 8 exceeds the configured draggingMargin of 4 and so starts the drag.
    game.moveMouse(along);
    game.tick(2);
    EXPECT_EQ(inventory.getDraggingItemBounds()->centre(), along);
    const auto before = inventory.getDraggingItemPosition().value();
    EXPECT_EQ(before.grabOffset, Point{});
    // With the drag under way the margin plays no part: a step of 3 moves the picture by 3.
    game.moveMouse(along + Point{3, 0});
    game.tick(2);
    EXPECT_EQ(inventory.getDraggingItemPosition()->position, (before.position + Point{3, 0}));

    // Removing the floating picture does not end the drag: bounds are still reported until the
    // button is released.
    inventory.destroyFloatingIcon();
    EXPECT_EQ(inventory.getDraggingItemBounds()->centre(), tile.centre())
        << "the picture is back on its tile";
    game.play("release");
    EXPECT_EQ(inventory.getDraggingItemBounds(), std::nullopt);
}

TEST(ItemUse, AClickSelectsAndASecondPutsBack) {
    ItemGame game;
    game.hold({"badge", "lever"});
    const Point icon = game.inventory().getIcon("lever")->contentBounds().centre();
    game.pressMouse(icon);
    // 3 is within the draggingMargin of 4, so the release still counts as a click and selects the
    // lever.
    game.moveMouse(icon + Point{3, 0});
    game.tick(2);
    EXPECT_FALSE(game.inventory().isPrimaryIconBeingDragged());
    game.play("release");
    EXPECT_EQ(game.selected(), "lever");
    game.play("click item:lever");
    EXPECT_EQ(game.selected(), "");

    // The badge has cantBeUsedOnProps, so the knob gets an ordinary press and release although the
    // badge is in hand.
    game.play("click item:badge\nclick prop:knob");
    EXPECT_THAT(game.takeClicks(), ElementsAre("hall press knob", "hall release knob"));
    game.play("click 300 690");
    EXPECT_EQ(game.selected(), "");
    EXPECT_EQ(game.count(Kind::InventorySelected), 2);
    EXPECT_EQ(game.count(Kind::InventoryDeselected), 2);
}

TEST(ItemUse, DroppingOneIconOnAnotherCombinesThem) {
    for (const char* profile : {"desktop", "phone"}) {
        SCOPED_TRACE(profile);
        ItemGame game({.profile = profile});
        game.hold({"badge", "lever", "scissors"});
        // No combination lists the lever with the badge, so nothing is exchanged and the lever
        // ends up selected.
        game.play("press item:lever\nmove item:badge\nrelease");
        EXPECT_EQ(game.selected(), "lever");
        game.play("press item:scissors\nmove item:lever\nwait 50");
        EXPECT_EQ(phrase(), "Combine scissors with lever");
        game.play("release\nexpect caption Longer.\nexpect item shears\nexpect item lever");
        EXPECT_FALSE(game.inventory().isItemCurrentlyHeld("scissors"));
        EXPECT_EQ(game.selected(), "");
    }
}

TEST(ItemUse, WorksByControllerAlone) {
    ItemGame game;
    game.play("give lever\ngive scissors\ngive shears\npad buttonY\nwait 300");
    // The choice wraps round at both ends and passes over the camera: with lever, scissors and
    // shears held, left from the lever lands on the shears.
    const std::pair<const char*, const char*> steps[] = {
        {"right", "lever"}, {"left", "shears"}, {"right", "lever"}, {"right", "scissors"}};
    for (const auto& [direction, item] : steps) {
        game.play(std::string("pad ") + direction);
        EXPECT_EQ(game.selected(), item);
    }
    game.play("pad buttonY\nwait 300\npad up\npad buttonA");
    EXPECT_THAT(game.takeClicks(), Contains(testing::StartsWith("hall use")).Times(1));
}

TEST(ItemUse, AnExaminedItemCanBeUsedOnceItsPagesAreClosed) {
    ItemGame game;
    game.hold({"diary"});
    // The diary's examine list has two pages, and one click closes both.
    // canStillBeUsedAfterExamine leaves it in hand afterwards.
    game.play("click item:diary");
    EXPECT_EQ(zarn->flyers().countFlyers(), 2);
    game.play("click 30 300");
    EXPECT_EQ(zarn->flyers().countFlyers(), 0);
    EXPECT_EQ(game.selected(), "diary");
    game.play("click prop:knob");
    EXPECT_THAT(game.journal().about({"hall use"}), ElementsAre("hall use knob"));

    game.hold({});
    game.play("click item:diary");
    EXPECT_FALSE(game.inventory().use("diary", game.stage().getProp("knob").getPosition()));
}

TEST(ItemUse, TheLensMagnifiesAndThenTaps) {
    ItemGame game({.profile = "phone"});
    // No item is given: under the phone profile the lens is on the bar without a pickup.
    game.hold({});
    const Rgba wall = game.colourAt(60, -40);
    game.play("press item:magnifyingLens\nmove " + game.at(60, 0) + "\nwait 300");
    EXPECT_NE(game.colourAt(60, -40), wall);
    // The lamp answers with its own caption, as it does to a plain click, and not with "Not
    // there." as it does to a wrong use.
    game.play("release\nexpect caption It hums.");
    EXPECT_EQ(game.colourAt(60, -40), wall);
}

TEST(ActionPhrase, SaysWhatAClickWouldDo) {
    // Stray percent signs in the texts and in the lamp's name must survive: the %s of the verb is
    // filled in, and what was filled in is not expanded again. "Use %s on %s" with "lever" and "%s
    // lamp" gives "Use lever on %s lamp".
    ItemGame game({.resources = {{"game/config/verbs.cfg", R"({
        "lookAt": {"text": "|Look 100%n at %s%d|", "cursor": "look"},
        "use": {"text": "|Use %s|"}, "useOn": {"text": "|Use %s on %s|"}})"}}});
    game.stage().getProp("lamp").setName("|%s lamp|");
    game.hold({"lever", "scissors"});
    // The steps build on each other: the lever clicked in the fourth stays in hand until key q,
    // which brings back the look phrase without the pointer moving.
    const std::pair<std::string, const char*> steps[] = {
        {"move prop:lamp", "Look 100%n at %s lamp%d"},
        {"move " + game.at(0, 80), ""},
        {"move item:lever", "lever"},
        {"click item:lever\nmove item:scissors", "scissors"},
        {"move " + game.at(0, 80), "Use lever"},
        {"move prop:lamp", "Use lever on %s lamp"},
        {"key q", "Look 100%n at %s lamp%d"}};
    for (const auto& [commands, expected] : steps) {
        game.play(commands + "\nwait 100");
        EXPECT_EQ(phrase(), expected) << commands;
    }
    EXPECT_EQ(Pondrel::cursor().getCurrentState(), "look");

    // Hiding the phrase also takes away the cursor that came with its verb.
    game.set("inventoryHideActionPhrase", true);
    game.tick();
    EXPECT_EQ(phrase(), "");
    EXPECT_EQ(Pondrel::cursor().getCurrentState(), "default");
}

TEST(ActionPhrase, WaitsUnderAFinger) {
    ItemGame game({.profile = "phone"});
    game.play("press prop:lamp\nmove " + game.at(61, 0) + "\nwait 300");
    EXPECT_EQ(phrase(), "");
    // The phrase is absent after 300 ms and present after 600, so the delay lies between the two.
    game.wait(300ms);
    EXPECT_EQ(phrase(), "Look at lamp");
    game.play("release");
    EXPECT_EQ(phrase(), "");
}

TEST(InventoryBar, StaysOutOfPhotos) {
    ItemGame game;
    const auto colours = [&] {
        return std::array{game.colourAt(0, 0), game.colourAt(100, 150), game.colourAt(0, -146)};
    };
    const auto bare = colours();
    game.hold({"scissors"});
    game.inventory().pickupItem("lever");
    game.wait(600ms);
    const auto covered = colours();
    // Without this check the comparison after PrePhoto could pass on points that nothing had
    // covered.
    for (const std::size_t place : {0, 1, 2}) EXPECT_NE(covered[place], bare[place]) << place;

    zarn->dispatch({Kind::PrePhoto});
    // Hiding is given a tick before the colours are read, while PostPhoto brings everything back
    // without one.
    game.tick();
    EXPECT_EQ(colours(), bare);
    zarn->dispatch({Kind::PostPhoto});
    EXPECT_EQ(colours(), covered);
}

} // namespace
} // namespace test
