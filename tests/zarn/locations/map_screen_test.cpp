/*
 * Plays the locations map through driver commands on several device profiles, checking what it
 * lists, how it scrolls and when it closes. Tests begin with start(), which stands the player on
 * the bridge and unlocks further locations, and then open the map by button, key or pad. Positions
 * are read back through row() and selection(), both of which count from 1 at the top of the list.
 * The stage's "wallPressed" flag shows whether input leaked through the map.
 */
#include "engine/display/display.h"
#include "tests/zarn/locations/map_game.h"
#include "zarn/chapters/chapters.h"
#include "zarn/flags/flags.h"
#include "zarn/input/input.h"
#include "zarn/locations/map_screen.h"

namespace test {
namespace {

using namespace adventure;
using testing::ElementsAre;

const Point outsidePanel{4, 160};

/// Stands on the bridge, with some more locations unlocked.
void start(MapGame& game, std::initializer_list<std::string_view> unlocked) {
    // The visit comes first because entering the stage is what enters its area.
    game.visit("bridge");
    for (const auto id : unlocked) game.locations().unlockLocation(id, {.silent = true});
    game.play("wait 50");
}

// Position 1 is the top row, and locked locations have rows too. There is no null check, so the
// map has to be open and the position present.
Bounds row(int position) {
    return zarn->input().getPointOfInterest("locations", position)->object->contentBounds();
}

std::optional<int> selection() {
    return zarn->locations().map().getCurrentlySelectedLocation();
}

TEST(MapScreen, TravelsOnEveryKindOfDevice) {
    for (const char* profile : {"desktop", "phone", "console"}) {
        SCOPED_TRACE(profile);
        MapGame game({.profile = profile});
        start(game, {"galley"});
        game.play("click hud:locations\nwait 100\nmove text:\"Main Deck\"");
        EXPECT_FALSE(game.hud().isVisible());
        // With just the galley unlocked, the rows are galley 1 and bridge 2. Row 3 is therefore a
        // locked location, and clicking it must leave the player on the bridge.
        game.play("click " + game.at(row(3).centre()) + "\nexpect stage bridge");
        game.play("click text:\"The galley\"\nsettle\nexpect stage galley");
        EXPECT_FALSE(game.locations().isOpen());
        EXPECT_TRUE(game.hud().isVisible());
        EXPECT_FALSE(game.locations().newLocationsAvailable());
        // The wall sets this flag when pressed, so it would be true if a click on the map had also
        // reached the stage.
        EXPECT_FALSE(zarn->flags().isSet(Flag<bool>{"wallPressed"}));
    }
}

TEST(MapScreen, ListsUnlockedLocationsFirstFromTheHighestIndex) {
    MapGame game;
    start(game, {"hold", "mast", "galley"});
    game.play("key m");
    // Keyed by top edge, so iterating gives the captions from the top of the screen down, whatever
    // order visibleTexts() uses.
    std::map<double, std::string> captions;
    for (const auto& text : display().visibleTexts()) {
        if (text->text().starts_with("The ")) captions[text->contentBounds().yMin] = text->text();
    }
    std::vector<std::string> fromTheTop;
    fromTheTop.reserve(captions.size());
    for (const auto& [y, caption] : captions) fromTheTop.push_back(caption);
    EXPECT_THAT(fromTheTop, ElementsAre("The mast", "The galley", "The hold", "The bridge"));
    // Four locations are unlocked, so row 5 is the locked one and has to lie below the last
    // caption collected.
    EXPECT_LT(captions.rbegin()->first, row(5).yMin);
}

TEST(MapScreen, ClosesOnAClickOutsideButNotOnTheOneThatOpenedIt) {
    // The second number is how many outside clicks it takes to close the map: on the console the
    // first one must leave it open.
    for (const auto& [profile, clicks] : {std::pair{"desktop", 1}, {"phone", 1}, {"console", 2}}) {
        SCOPED_TRACE(profile);
        MapGame game({.profile = profile});
        start(game, {"galley"});
        // The press is on the button but the release falls outside the panel. That release belongs
        // to the opening gesture, so the first check in the loop expects the map still open.
        game.play("press hud:locations\nmove " + game.at(outsidePanel) + "\nrelease\nwait 100");
        for (int click = 0; click < clicks; ++click) {
            EXPECT_TRUE(game.locations().isOpen());
            game.play("click " + game.at(outsidePanel));
        }
        EXPECT_FALSE(game.locations().isOpen());
        EXPECT_TRUE(game.hud().isVisible());
    }
}

TEST(MapScreen, ScrollsByDragAndWheelWithoutTravelling) {
    MapGame game;
    start(game, {"hold", "mast", "galley", "brig"});
    game.play("key m");
    const double top = row(1).yMin;
    // Drags the list up by 230 units, from 250 to 20. The release over the list must count as the
    // end of a drag and not as a choice of location.
    game.play("press " + game.at({284, 250}) + "\nmove " + game.at({284, 20}) + "\nrelease");
    EXPECT_TRUE(game.locations().isOpen());
    EXPECT_NEAR(row(5).yMax, 310, 0.01);

    // Ten notches are meant to overshoot, so the exact match with the first position shows that
    // the list stops at its start.
    for (int notch = 0; notch < 10; ++notch) game.play("wheel 1\nwait 100");
    EXPECT_EQ(row(1).yMin, top);
}

TEST(MapScreen, TheControllerSelectsAmongUnlockedLocations) {
    for (const char* profile : {"desktop", "console"}) {
        SCOPED_TRACE(profile);
        MapGame game({.profile = profile});
        start(game, {"hold", "mast", "galley"});
        game.play("pad buttonSelect");
        // Rows 1 to 4 are unlocked and row 5 is locked. Down and up move by one and stop at the
        // ends, so down from 4 stays at 4, while left jumps to the last unlocked row and right to
        // the first.
        const std::vector<std::pair<std::string, int>> steps{
            {"down", 1}, {"up", 1}, {"left", 4}, {"down", 4}, {"right", 1}, {"down", 2}};
        for (const auto& [direction, position] : steps) {
            game.play("pad " + direction);
            EXPECT_EQ(selection(), position) << direction;
            // A selected row has to be scrolled into view, with its bottom no lower than 320.
            EXPECT_LE(row(position).yMax, 320);
        }
        // The first B drops the selection and leaves the map open; the second closes it.
        game.play("pad buttonB");
        EXPECT_EQ(selection(), std::nullopt);
        game.play("pad buttonB");
        EXPECT_FALSE(game.locations().isOpen());

        // Choosing where the player stands only closes the map.
        game.play("pad buttonSelect\npad left\npad buttonA");
        EXPECT_FALSE(game.locations().isOpen());
        EXPECT_FALSE(zarn->flags().isSet(Flag<bool>{"wallPressed"}));
        // Down gives row 1, the mast, because the reopened map starts with no selection. Had row 4
        // been remembered, down would have stayed on the bridge.
        game.play("pad buttonSelect\npad down\npad buttonA\nsettle\nexpect stage mast");
    }
}

TEST(MapScreen, ASelectionDoesNotOutliveIt) {
    MapGame game;
    start(game, {"galley"});
    // The second "key m" closes the map with the galley selected, so enter must no longer travel
    // there.
    game.play("key m\nkey down\nkey m\nkey enter\nsettle\nexpect stage bridge");
}

TEST(MapScreen, IsRefusedUnderTheMenuAndOnAChapterCard) {
    MapGame game;
    game.play("key m");
    EXPECT_FALSE(game.locations().isOpen());
    start(game, {"galley"});
    // Sets the chapter card's flag directly, so no chapter has to be played.
    zarn->flags().set(Chapters::showingChapterScreen, true);
    game.play("key m");
    EXPECT_FALSE(game.locations().isOpen());
}

} // namespace
} // namespace test
