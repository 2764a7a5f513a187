/*
 * Drives notification cards by events, flags, stages and delays, and checks which are visible and
 * where they lie. Cards starts a game whose configuration holds the cards under test and goes to
 * the hall, so a card shown on that stage is up from the start. The later tests compare screen
 * bounds, to see that captions and panels give way to cards and the other way round. Some steps
 * rely on a short wait for the movement to finish.
 */
#include "zarn/notifications/notifications.h"

#include "engine/display/display.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/core/core.h"
#include "zarn/hints/hints.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/locations/locations.h"
#include "zarn/messages/messages.h"
#include "zarn/notifications/notification.h"

namespace test {
namespace {

using namespace adventure;
using Kind = ZarnEvent::Kind;
using Ids = std::vector<std::string>;

struct Cards : FixtureGame {
    // The text is spliced between the brackets of a JSON array, so it is a comma-separated list of
    // objects, and an empty string gives no cards.
    explicit Cards(const std::string& cards)
        : FixtureGame({.resources = {{"game/config/notifications.cfg",
                                      R"({"cameraTutorialStages": "hall", "notifications": [)" +
                                          cards + "]}"}}}) {
        play("goto hall\nsettle");
    }

    static bool shows(const std::string& id) {
        // A dismissed card is no longer found, so null counts as not shown.
        const Notification* card = zarn->notifications().get(id);
        return card && card->isVisible();
    }

    static Ids tutorialCardsShown() {
        Ids ids;
        // The ids come in the order of the tutorial's own table, not the order in which cards
        // appeared.
        for (const CardRecord& record : cameraTutorialCards()) {
            if (shows(record.id)) ids.push_back(record.id);
        }
        return ids;
    }
};

TEST(Notifications, TheCameraTutorialShowsOneCardAtEachStep) {
    Cards game("");
    zarn->notifications().setUpCameraTutorial();
    // Setting up a second time must not change which cards the steps below show.
    zarn->notifications().setUpCameraTutorial();
    game.play("set game-showTutorial true");
    EXPECT_EQ(game.tutorialCardsShown(), Ids{"pickupCamera"});

    // Pairs an event with the cards that should be visible straight after it. An empty list means
    // the event takes the current card away without bringing another, and the last row shows that
    // reopening the album does not start the tutorial again.
    const std::pair<ZarnEvent, Ids> steps[] = {
        {{.kind = Kind::InventoryPickup, .id = "cameraAndPhotoAlbum"}, {"takePhoto"}},
        {{Kind::PrePhoto}, {}},
        {{Kind::PostPhoto}, {}},
        {{.kind = Kind::PhotoTaken, .isFirstPhoto = true}, {"viewPhoto"}},
        {{Kind::PhotoAlbumOpened}, {"editPhoto"}},
        {{Kind::PhotoEditing}, {"drawOnPhoto"}},
        {{Kind::PhotoDrawing}, {"clearPhoto"}},
        {{Kind::PhotoCleared}, {"closePhoto"}},
        {{Kind::PhotoStopEditing}, {}},
        {{Kind::PhotoEdited}, {"popoutPhoto"}},
        {{Kind::PhotoPoppedOut}, {"movePhoto"}},
        {{Kind::FlyerMoved}, {"deletePhoto"}},
        {{Kind::PhotoDeleted}, {}},
        {{Kind::PhotoAlbumOpened}, {}},
    };
    for (const auto& [event, shown] : steps) {
        zarn->dispatch(event);
        EXPECT_EQ(game.tutorialCardsShown(), shown);
        // The wait comes after the check, so the cards have to change during the dispatch itself.
        game.play("wait 300");
    }
}

TEST(Notifications, TutorialCardsKeepToTheirSettingAndTheirStages) {
    Cards game("");
    zarn->notifications().setUpCameraTutorial();
    Pondrel::settings().set("tutorialEnabled", false);
    zarn->dispatch({.kind = Kind::PhotoTaken, .isFirstPhoto = true});
    EXPECT_EQ(game.tutorialCardsShown(), Ids{});

    Pondrel::settings().set("tutorialEnabled", true);
    zarn->dispatch({Kind::PhotoEditing});
    // The earlier steps were never shown, yet this card appears: a card answers to its own event
    // and does not wait for the ones before it.
    EXPECT_EQ(game.tutorialCardsShown(), Ids{"drawOnPhoto"});
    game.play("goto vault\nsettle");
    // In the hall this event would bring "popoutPhoto", but the vault is not among the tutorial's
    // stages.
    zarn->dispatch({Kind::PhotoEdited});
    EXPECT_EQ(game.tutorialCardsShown(), Ids{});
}

TEST(Notifications, FlagRulesNeedTheRightScopeAndValue) {
    Cards game(R"(
        {"id": "a", "showOnFlag": {"stage": "hall-desk", "name": "cut", "value": 2}},
        {"id": "b", "showOnFlag": {"name": "plain", "value": true}},
        {"id": "c", "showOnStage": ["hall"], "clearOnFlag": {"stage": "hall", "name": "cut", "value": 2}})");
    game.play("set plain true\nset game-stages-hall-desk-cut 1");
    // The one card is "c", shown on entering the hall. Setting "plain" does not satisfy "b", and a
    // value of 1 is not the 2 that "a" asks for.
    EXPECT_EQ(zarn->notifications().getVisibleCount(), 1);
    game.play("set game-stages-hall-desk-cut 2");
    // "c" stays because its clearing rule names the hall, and the flag that reached 2 belongs to
    // the desk.
    EXPECT_TRUE(game.shows("a") && game.shows("c"));
    game.play("set game-stages-hall-cut 2");
    EXPECT_FALSE(game.shows("c"));
}

TEST(Notifications, CardsStackStayOutOfPhotosAndGoWithAClick) {
    Cards game(R"({"id": "a", "text": "One", "showOnStage": "hall"},
                  {"id": "b", "text": "Two", "showOnStage": "hall"},
                  {"id": "c", "text": "Three", "showAfterDelay": 400})");
    game.play("wait 1500");
    // Dereferences the card unchecked, so it serves only for cards that have not been dismissed.
    const auto card = [](auto id) { return zarn->notifications().get(id)->getVisual(); };
    // y grows downwards, so the newest card, "c", is at the top, with "b" and "a" below it and
    // gaps of 10 between them.
    EXPECT_NEAR(card("b")->y - card("c")->y, card("b")->height() + 10, 0.01);
    EXPECT_NEAR(card("a")->y - card("b")->y, card("a")->height() + 10, 0.01);

    game.play("click prop:lamp\nwait 300\nexpect caption \"It hums.\"");
    // The lamp's caption takes the top of the screen, and the stack has to move down below it.
    EXPECT_GE(card("c")->contentBounds().yMin, zarn->messages().bottomEdge());

    zarn->dispatch({Kind::PrePhoto});
    // Cards are hidden between PrePhoto and PostPhoto, which keeps them out of the picture.
    EXPECT_FALSE(card("a")->isShown());
    zarn->dispatch({Kind::PostPhoto});
    game.play("click text:Two\nwait 1000");
    // A click removes the card altogether instead of hiding it, so the lookup gives null and two
    // cards remain.
    EXPECT_EQ(zarn->notifications().get("b"), nullptr);
    EXPECT_EQ(zarn->notifications().getVisibleCount(), 2);
}

// Climbs from the object through its parents until it meets the group or runs out of them. The
// group counts as being within itself.
bool isWithin(Handle<engine::DisplayObject> object, const Handle<engine::Group>& group) {
    while (object && object != group) object = object->parent();
    return static_cast<bool>(object);
}

/// The texts that a card lies over, its own aside.
Ids textsUnder(const Notification& card) {
    const Bounds bounds = card.getVisual()->contentBounds();
    Ids covered;
    for (const auto& text : display().visibleTexts()) {
        const Bounds under = text->contentBounds();
        // Strict comparisons, so a text that merely touches the card's edge is not covered.
        const bool overlaps = under.xMin < bounds.xMax && under.xMax > bounds.xMin &&
                              under.yMin < bounds.yMax && under.yMax > bounds.yMin;
        if (overlaps && !isWithin(text, card.getVisual())) covered.push_back(text->text());
    }
    return covered;
}

double topOf(const std::string& words) {
    for (const auto& text : display().visibleTexts()) {
        if (text->text() == words) return text->contentBounds().yMin;
    }
    // Throws, so that a missing text fails the test and no made-up height enters a comparison.
    throw std::logic_error("no text says " + words);
}

TEST(Notifications, PanelsMakeRoomForTheCardsAsTheyComeAndGo) {
    Cards game(R"({"id": "a", "text": "One", "showOnStage": "hall"})");
    game.play("wait 600");
    zarn->hints().open();
    game.tick();
    // The card was there before the hints opened, and one tick has to be enough for the panel to
    // be laid out clear of it.
    EXPECT_EQ(textsUnder(*zarn->notifications().get("a")), Ids{});
    const double titleBelowCard = topOf("Hints");
    game.play("click text:One\nwait 600");
    // With the card gone the title moves up, which means a smaller y.
    EXPECT_LT(topOf("Hints"), titleBelowCard);

    zarn->locations().open();
    // Here the order is reversed: the map is already open when the card arrives. The card has no
    // rule of its own, so it is shown by hand.
    zarn->notifications().add({.id = "b", .text = "Two"});
    zarn->notifications().get("b")->show();
    game.play("wait 600");
    // A closed map would have no texts to cover, and the next check would pass for the wrong
    // reason.
    ASSERT_TRUE(zarn->locations().isOpen());
    EXPECT_EQ(textsUnder(*zarn->notifications().get("b")), Ids{});
}

TEST(Notifications, ACardIsShownOnceInEachSlot) {
    Cards game(R"({"id": "a", "text": "One", "showOnStage": "vault"})");
    // Also demands that the card is down beforehand, so a true result means that this visit to the
    // vault brought it up.
    const auto showsInVault = [&] {
        EXPECT_FALSE(game.shows("a"));
        game.play("goto vault\nsettle");
        return game.shows("a");
    };
    EXPECT_TRUE(showsInVault());
    zarn->load(2);
    // Slot 2 has its own record, so the card seen in slot 1 is new again here.
    EXPECT_TRUE(showsInVault());
    game.play("save\nrestart");
    // The record of shown cards is saved with the slot and survives a restart; the reset below
    // wipes it.
    EXPECT_FALSE(showsInVault());
    zarn->reset();
    EXPECT_TRUE(showsInVault());
}

} // namespace
} // namespace test
