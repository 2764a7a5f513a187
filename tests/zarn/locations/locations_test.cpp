/*
 * Checks how locations are unlocked, visited, announced and kept per save slot, and how the popup
 * for a new one behaves. Tests move a MapGame between stages, give items or use the terminal, then
 * compare the stored flags with what a Heard has collected. The unlocked list covers the current
 * area, while visited areas and locations add up across areas.
 */
#include "tests/zarn/locations/map_game.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/terminal/terminal.h"

namespace test {
namespace {

using namespace adventure;
using testing::ElementsAre;
using testing::IsEmpty;

/// What Locations has told its listeners.
struct Heard {
    // Subscribes through the global game, so a MapGame must exist first. The listeners hold a
    // pointer to this object, which therefore has to stay where it was made.
    Heard() {
        Locations& locations = zarn->locations();
        locations.areaChanged.listen(owner, [this](const auto& id) { areas.push_back(id); });
        locations.locationUnlocked.listen(
            owner, [this](const Location& location) { unlocks.push_back(location.id); });
    }

    std::vector<std::string> areas;
    std::vector<std::string> unlocks;
    // Declared last and so destroyed first, while the lists that the listeners write to still
    // exist.
    Owner owner;
};

TEST(Locations, EachAreaStartsItsOwnListInSilence) {
    MapGame game;
    Heard heard;
    game.visit("galley");
    game.visit("bridge");
    game.play(R"(expect flag locations-unlockedLocations ["bridge","galley"])");
    EXPECT_EQ(game.locations().getLocation(), "bridge");

    // The quay lies in another area, so the list starts again. Going back to the bridge does not
    // bring the galley back into it either, though the galley remains marked as visited.
    game.visit("quay");
    game.play(R"(expect flag locations-unlockedLocations ["quay"])");
    game.visit("bridge");
    game.play(R"(
        expect flag locations-unlockedLocations ["bridge"]
        expect flag locations-visitedAreas {"deck":true,"dock":true}
        expect flag locations-visitedLocations {"bridge":true,"galley":true,"quay":true}
    )");
    // Going from the galley to the bridge stays within the deck and adds no entry.
    EXPECT_THAT(heard.areas, ElementsAre("deck", "dock", "deck"));
    EXPECT_THAT(heard.unlocks, IsEmpty());

    game.locations().setArea("dock");
    game.locations().setArea("nowhere");
    game.play("wait 100");
    // After both calls and a short wait the area is again the one the bridge belongs to.
    EXPECT_EQ(game.locations().getAreaID(), "deck");
}

TEST(Locations, AreEarnedByTheirRulesAndAnnouncedUnlessVisited) {
    MapGame game;
    Heard heard;
    game.visit("bridge");
    EXPECT_FALSE(game.locations().newLocationsAvailable());
    game.play("give scissors\nwait 50");
    // The hold's list of items overrules its visited stage.
    EXPECT_THAT(heard.unlocks, ElementsAre("galley"));
    EXPECT_TRUE(game.locations().newLocationsAvailable());

    game.play("give lever\nwait 50");
    game.visit("bridge-desk");
    game.locations().onItemExamine("lever");
    EXPECT_THAT(heard.unlocks, ElementsAre("galley", "hold", "mast", "brig"));

    heard.unlocks.clear();
    // Leaving for the quay starts a new list, so the galley has to be unlocked again on return.
    // That happens without an announcement because it has been visited.
    game.visit("galley");
    game.visit("quay");
    game.visit("bridge");
    EXPECT_TRUE(game.locations().isLocationUnlocked("galley"));
    EXPECT_EQ(std::ranges::count(heard.unlocks, "galley"), 0);
}

TEST(Locations, TheConsoleForcesAndLocks) {
    MapGame game;
    Heard heard;
    game.visit("bridge");
    Pondrel::terminal().submit("unlockLocation quay");
    Pondrel::terminal().submit("unlockLocation brig true");
    Pondrel::terminal().submit("unlockLocation bridge false true");
    // The quay is refused, being outside the current area. The brig gets in unearned but
    // unannounced, and the last command adds the bridge a second time and announces it.
    game.play(R"(expect flag locations-unlockedLocations ["bridge","brig","bridge"])");
    EXPECT_THAT(heard.unlocks, ElementsAre("bridge"));
    Pondrel::terminal().submit("lockLocation bridge");
    // Locking removes the later of the two bridge entries; without the first one the order would
    // be brig, bridge.
    game.play(R"(expect flag locations-unlockedLocations ["bridge","brig"])");
}

TEST(Locations, BelongToTheirSlot) {
    MapGame game;
    const auto expectNothingKnown = [&] {
        // The wait gives a late update from the slot before time to show itself.
        game.play("wait 200");
        EXPECT_EQ(game.locations().countAvailable(), 0);
        EXPECT_EQ(game.locations().getAreaID(), std::nullopt);
        EXPECT_EQ(game.locations().getLocation(), std::nullopt);
        EXPECT_FALSE(game.locations().hasLocationBeenVisited("galley"));
        EXPECT_FALSE(game.locations().hasAreaBeenVisited("deck"));
    };
    game.visit("galley");
    game.play("restart\nwait 100");
    EXPECT_EQ(game.locations().getAreaID(), "deck");
    EXPECT_EQ(game.locations().countAvailable(), 2);

    zarn->load(2, /*openMenu=*/true);
    expectNothingKnown();
    zarn->load(1, /*openMenu=*/true);
    game.play("wait 100");
    EXPECT_TRUE(game.locations().isLocationUnlocked("galley"));

    zarn->reset();
    expectNothingKnown();
    game.visit("bridge");
    // The galley must be gone from the stored flag too; a copy surviving the reset would be
    // written back here.
    game.play(R"(expect flag locations-visitedLocations {"bridge":true})");
}

TEST(NewLocationPopup, BlocksTheStageAndEndsEvenWithoutItsPictures) {
    MapGame game;
    game.visit("bridge");
    game.play("give scissors\nwait 2000\nclick 640 500");
    EXPECT_EQ(zarn->frontend().getCurrentPopupName(), "newLocation");
    EXPECT_FALSE(zarn->flags().isSet(Flag<bool>{"wallPressed"}));
    EXPECT_TRUE(game.hud().isVisible());
    EXPECT_FALSE(Pondrel::cursor().isVisible());
    game.play("move text:Galley");

    // The same click that the popup blocked before now reaches the wall, some 5.6 seconds after
    // the scissors were given.
    game.play("wait 3600\nclick 640 500\nexpect flag wallPressed true");
    EXPECT_EQ(zarn->frontend().getCurrentPopupName(), std::nullopt);
    EXPECT_TRUE(Pondrel::cursor().isVisible());
}

TEST(NewLocationPopup, GivesWayToTheMapAndGivesASecondLocationItsFullTime) {
    MapGame game;
    game.visit("bridge");
    // The lever unlocks the hold while the galley's popup is up. Eight seconds in, longer than one
    // popup lasts, the name is still there because the second location got its own time.
    game.play("give scissors\nwait 4000\ngive lever\nwait 4000");
    EXPECT_EQ(zarn->frontend().getCurrentPopupName(), "newLocation");

    game.play("key m\nclick text:\"The hold\"\nsettle\nexpect stage hold\nwait 2000");
    EXPECT_EQ(zarn->frontend().getCurrentPopupName(), std::nullopt);
}

} // namespace
} // namespace test
