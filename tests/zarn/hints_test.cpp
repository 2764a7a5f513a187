/*
 * Checks the hints screen from its rules up to its clicks: when a step counts as complete, which
 * steps are listed, how a solution is revealed, and how the list scrolls and closes. Hinted starts
 * a game whose hint and inventory configuration is written in the test, then walks to the hall, so
 * tests begin from the same place. Most tests then play input and look for words on the display,
 * where an empty handle means that the words are not shown. The last one checks the page and
 * picture that a game started as a simulator writes.
 */
#include "zarn/hints/hints.h"

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/core/core.h"
#include "zarn/core/core_flags.h"
#include "zarn/flyers/flyers.h"
#include "zarn/hints/hint_list.h"
#include "zarn/input/input.h"
#include "zarn/libs/cursor/cursor.h"
#include "zarn/libs/settings/settings.h"

#include <fmt/core.h>

namespace test {
namespace {

using namespace adventure;
using testing::ElementsAre;
using testing::HasSubstr;

// The steps have no brackets around them because withSteps puts them into a list. Door has a
// solution in words and Levers one in a picture, so the tests can tell the two apart.
constexpr auto twoSteps = R"(
    {"name": "|Door|", "text": "|Knock.|", "location": "greatHall", "solution": {"text": "|Twice.|"},
     "complete": {"stage": "vault"}},
    {"name": "|Levers|", "text": "|Pull.|", "solution": {"image": "area0-levers.jpg"}})";

std::string manySteps() {
    std::string steps = twoSteps;
    // Step i is named S and opens to T with the same number, so T5 on the screen means that S5 is
    // open. With the first two this makes 20 steps.
    for (int i = 3; i <= 20; ++i)
        steps += fmt::format(R"(, {{"name": "S{0}", "text": "T{0}"}})", i);
    return steps;
}

struct Hinted : FixtureGame {
    explicit Hinted(const std::string& steps, GameOptions options = {})
        : FixtureGame(withSteps(steps, std::move(options))) {
        play("goto hall\nsettle");
    }

    // Static because it runs before the base class is built. It replaces both configuration files
    // even if the caller's options had them, and an empty string of steps gives an empty list.
    static GameOptions withSteps(const std::string& steps, GameOptions options) {
        options.resources["game/config/hints.cfg"] =
            R"({"font": "interface", "stepGap": 6, "draggingMargin": 5, "hints": [)" + steps + "]}";
        options.resources["game/config/inventory.cfg"] = R"({
            "imagesheets": {"default": {"path": "game/images/inventory/items.png", "width": 160, "height": 160}},
            "items": {"lever": {"name": "lever", "frame": 3}}})";
        return options;
    }

    // Matches the whole text, not a part of it, and gives an empty handle when nothing fits.
    static Handle<engine::Text> text(const std::string& words) {
        for (const auto& text : display().visibleTexts()) {
            if (text->text() == words) return text;
        }
        return {};
    }
};

TEST(Hints, CompletionRulesAreTriedInTheirOrder) {
    Hinted game("");
    // The rules below are judged against this state: in the hall, with the lever but no scissors,
    // lit set, dial at 3, and cut set for the desk alone.
    game.play("give lever\nset lit true\nset dial 3\nset game-stages-hall-desk-cut true");
    // A rule with several keys need not meet them all. With stage, item and flag the lit flag is
    // enough, but a photo or a list of stages settles the matter, whatever flag or item stands
    // beside it. canBeAny lets one stage of two do, while a list of items still needs both, and an
    // empty list of photos holds.
    const std::pair<const char*, bool> cases[] = {
        {R"({})", false},
        {R"({"stage": "hall"})", true},
        {R"({"stage": "vault", "item": "scissors", "flag": {"name": "lit"}})", true},
        {R"({"photo": {"stage": "hall"}, "flag": {"name": "lit"}})", false},
        {R"({"stages": [{"stage": "hall"}, {"stage": "vault"}], "item": "lever"})", false},
        {R"({"stages": [{"stage": "hall"}, {"stage": "vault"}], "canBeAny": true})", true},
        {R"({"photos": [], "canBeAny": true})", true},
        {R"({"item": "lever"})", true},
        {R"({"items": ["lever", "scissors"], "canBeAny": true})", false},
        {R"({"flag": {"name": "dial", "value": 4}})", false},
        {R"({"flag": {"name": "dial", "value": false}})", true},
        {R"({"flags": [{"name": "dial", "value": 3}, {"stage": "hall-desk", "name": "cut"}]})",
         true},
        {R"({"flags": [{"name": "lit"}, {"name": "cut"}]})", false},
    };
    for (const auto& [rule, holds] : cases) {
        EXPECT_EQ(CompletionRule::read(Json::parse(rule))->holds(), holds) << rule;
    }
    EXPECT_FALSE(CompletionRule{.item = "lever"}.holds(2));
}

TEST(Hints, DoneStepsVanishAndTheSettingAlsoKeepsToThePlace) {
    // Parents are numbered from 1, so both children belong to the step "done", which the walk
    // through the hall completes. The child ahead of it in the list stays and is marked as done,
    // while the one after it vanishes with it.
    Hinted game(R"({"name": "early child", "parent": 2},
                   {"name": "done", "complete": {"stage": "hall"}},
                   {"name": "late child", "parent": 2},
                   {"name": "secret", "show": {"item": "lever"}},
                   {"name": "here", "area": "area0", "chapter": "0"},
                   {"name": "elsewhere", "area": "area1"},
                   {"name": "later", "chapter": 2})");
    game.play("goto vault\nsettle");
    // The configuration is read once, but the list is built afresh on every call, so it follows
    // the setting and the inventory of that moment.
    const auto listed = [config = HintsConfig::read()](bool hidesCompleted) {
        Pondrel::settings().set("hintsHideCompletedSteps", hidesCompleted);
        const HintList list(config.hints);
        std::vector<std::string> names;
        for (const auto& [step, isDone] : list.steps()) {
            names.push_back(step->name + (isDone ? " DONE" : ""));
        }
        return names;
    };
    EXPECT_THAT(listed(false), ElementsAre("early child DONE", "here", "elsewhere", "later"));
    // The lever is what makes "secret" appear; the setting then drops the completed child and the
    // steps of another area or chapter.
    game.play("give lever");
    EXPECT_THAT(listed(true), ElementsAre("secret", "here"));
}

TEST(Hints, ASolutionIsRevealedOnlyOnRequestOnEveryDevice) {
    for (const char* profile : {"desktop", "phone", "console"}) {
        SCOPED_TRACE(profile);
        Hinted game(twoSteps, {.profile = profile});
        zarn->hints().open();
        EXPECT_FALSE(game.text("Knock."));
        game.play("click text:Door");
        EXPECT_TRUE(game.text("Knock.") && !game.text("Twice."));
        game.play("click text:\"Reveal Solution\"");
        EXPECT_TRUE(game.text("Twice."));
        // y grows downwards, so this says that the revealed solution ends above the next step and
        // has pushed it down instead of covering it.
        EXPECT_LT(game.text("Twice.")->contentBounds().yMax,
                  game.text("Levers")->contentBounds().yMin);
        // Closing and opening the step again must hide its solution, so it has to be asked for
        // anew.
        game.play("click text:Door\nclick text:Door");
        EXPECT_FALSE(game.text("Twice."));

        zarn->dispatch({ZarnEvent::Kind::PrePhoto});
        EXPECT_FALSE(game.text("Hints"));
        zarn->dispatch({ZarnEvent::Kind::PostPhoto});
        // Letting go outside the list after a press on a step must not close it; a whole click at
        // the same spot must.
        game.play("press text:Door\nmove 4 360\nrelease");
        EXPECT_TRUE(zarn->hints().isOpen());
        game.play("click 4 360");
        EXPECT_FALSE(zarn->hints().isOpen());
    }
}

TEST(Hints, TheKeyboardReachesAPictureAndPopsItOut) {
    Hinted game(twoSteps);
    game.play("key h\nmove text:Door\nkey down\nkey enter\nkey down\nkey enter");
    // Looks the point up by its id, so the test doesn't depend on how many key presses lead to it.
    // The 2 stands for the second step, Levers.
    for (const auto& point : zarn->input().getPointsOfInterest("hints")) {
        if (point.id == "stepPopout2") zarn->input().jumpToPointOfInterest(point);
    }
    game.play("key enter\nwait 100");
    EXPECT_FALSE(zarn->hints().isOpen());
    EXPECT_EQ(zarn->flyers().countFlyers(), 1);
    // Opening the hints again takes away the picture that was popped out.
    game.play("key h");
    EXPECT_EQ(zarn->flyers().countFlyers(), 0);
}

TEST(Hints, ALongListScrollsByDragWheelAndJumpWithoutOpeningAStep) {
    Hinted game(manySteps());
    // Dereferences what text() finds, so the name has to be on the screen when this is called.
    const auto yOf = [&](const char* name) { return game.text(name)->contentBounds().centre().y; };
    game.play("key h");
    const double start = yOf("S5");
    // The position is given from the centre of the screen, so the centre is subtracted. The drag
    // ends 60 above where S5 was, and the list must follow it.
    game.play("press text:S5\nmove " + game.at(0, start - display().screen().centre().y - 60) +
              "\nwait 50\nrelease\nwait 500");
    EXPECT_NEAR(yOf("S5"), start - 60, 1);
    EXPECT_FALSE(game.text("T5"));
    game.play("wheel 5\nwait 100");
    EXPECT_NEAR(yOf("S5"), start, 0.01);

    game.play("move text:Door");
    // Door is step 1, so 19 jumps end on step 20, which the list must have scrolled into view.
    for (int jump = 1; jump < 20; ++jump) game.play("key down");
    EXPECT_NEAR(Pondrel::cursor().getPosition().y, yOf("S20"), 1);
    game.play("key enter");
    // Opening the last step must also bring its text up from the bottom edge.
    EXPECT_LT(game.text("T20")->contentBounds().yMax, 0.95 * display().screen().contentHeight());
    game.play("key enter");
    EXPECT_FALSE(game.text("T20"));
}

TEST(Hints, ADoubleClickGivesNothingAwayWhenTheListScrollsUnderIt) {
    // Six steps come before Door, so opening it can move the list. The second click then lands on
    // whatever has come under the pointer, and that must not reveal the solution.
    Hinted game(R"({"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}, {"name": "5"},
                   {"name": "6"}, )" +
                std::string(twoSteps));
    game.play("key h\ndouble text:Door");
    EXPECT_FALSE(game.text("Twice."));
}

TEST(Hints, ClosingWhileTheStickScrollsGivesTheCursorBack) {
    Hinted game(manySteps(), {.profile = "console"});
    zarn->hints().open();
    const double start = game.text("S5")->contentBounds().yMin;
    game.play("stick right 0 1\nwait 200");
    EXPECT_LT(game.text("S5")->contentBounds().yMin, start - 20);
    EXPECT_TRUE(zarn->flags().isSet(coreFlags::manuallyScrolling));
    // The stick is still held here, so closing itself has to clear the flag.
    game.play("pad rightShoulderButton2");
    EXPECT_FALSE(zarn->hints().isOpen());
    EXPECT_FALSE(zarn->flags().isSet(coreFlags::manuallyScrolling));
}

TEST(Hints, TheSimulatorWritesAWalkthroughPage) {
    Hinted game(twoSteps, {.isSimulator = true});
    // A page that was not written becomes an empty string and fails the match below.
    const auto page = Pondrel::files().read({"hints.html", engine::Root::Documents}).value_or("");
    EXPECT_THAT(page,
                HasSubstr("Great Hall</h1>[bra_toggle collapsable='yes' caption='Door']Knock."));
    EXPECT_THAT(page, HasSubstr("kelvane/area0-levers.jpg"));
    EXPECT_TRUE(Pondrel::files().exists({"kelvane/area0-levers.jpg", engine::Root::Documents}));
}

} // namespace
} // namespace test
