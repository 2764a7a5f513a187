/*
 * Checks how a stage orders and finds its props, reports names that lead nowhere, shares global
 * scripts and draws its effects, and how flags are keyed, validated and stored. Tests that need
 * special data put their own files into the game through resources; others look at the hall.
 * Effects are judged by sampled colours, gaps by the diagnostics' list of missing things.
 */
#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/zarn/theatre/fixture_game.h"

namespace test {
namespace {

using namespace adventure;
using testing::ElementsAre;
using testing::IsSupersetOf;

std::vector<std::string> idsOf(const PropList& props) {
    std::vector<std::string> ids;
    for (const Prop& prop : props) ids.push_back(prop.getID());
    return ids;
}

TEST(Stage, SortsPropsByZKeepingTheOrderOfTheDataAndFindsThemByKey) {
    FixtureGame game;
    game.play("goto hall");
    Stage& hall = game.stage();
    EXPECT_THAT(idsOf(hall.getProps()),
                ElementsAre("wall", "door", "desk", "notice", "lamp", "knob"));
    EXPECT_THAT(idsOf(hall.getPropsWithProperty("index", 7)), ElementsAre("knob"));
    EXPECT_TRUE(hall.getPropsWithProperty("index", 8).empty());

    const Point onLamp = hall.getProp("lamp").getPosition();
    hall.hideProps();
    hall.showProp("wall");
    // The wall counts as scenery and the lamp is hidden, so a plain search finds neither; both
    // options together bring back both, the lower one first.
    EXPECT_EQ(hall.getPropAtPosition(onLamp), nullptr);
    EXPECT_THAT(
        idsOf(hall.getPropsAtPosition(onLamp, {.includeScenery = true, .includeHidden = true})),
        ElementsAre("wall", "lamp"));
}

TEST(Stage, ReportsWhatIsNamedAndAbsentAndCarriesOn) {
    // Replaces the desk's data with a script and a prop file that do not exist, and leaves out the
    // page prop that is reported below.
    FixtureGame game({.resources = {{"game/stages/hall/desk/stage.cfg", R"({
        "scripts": [{"name": "stage"}, {"name": "ghost", "shared": true}],
        "props": [{"config": "nothing"}, {"id": "button", "index": 3,
                   "visual": {"type": "shape", "width": 30, "height": 30}}]})"}}});
    game.play("set game-stages-hall-desk-litButtons [true,false,false]\ngoto hall-desk");
    game.play("click prop:button\nwait 600\nsettle\nexpect stage hall");
    // The list is empty, so index 2 yields something that accepts hide() and is reported as prop 2
    // of a list of 0.
    game.stage().getProps("lever")[2].hide();
    EXPECT_THAT(
        game.engine().diagnostics().missing(),
        IsSupersetOf({"script game.scripts.ghost", "prop page in game-stages-hall-desk",
                      "prop file game/stages/hall/desk/nothing.prop", "prop 2 of a list of 0"}));
    EXPECT_THAT(game.engine().diagnostics().missing(),
                testing::Contains(testing::HasSubstr("Tally")));
}

TEST(Stage, GetsTheGlobalScriptsOnlyIfItListsScripts) {
    // The bare stage has no scripts entry at all, the scripted one an empty list, and only the
    // latter gets the tally.
    FixtureGame game(
        {.resources = {
             {"game/config/theatre.cfg", R"({"globalScripts": {"tally": {"step": 5}}})"},
             {"game/stages/bare/stage.cfg", "{}"},
             {"game/stages/scripted/stage.cfg", R"({"scripts": []})"},
         }});
    // Other stages that list scripts, such as the menu's backdrop, may have counted already.
    game.play("goto scripted");
    ASSERT_NE(game.stage().getScript("tally"), nullptr);
    const Tally& tally = dynamic_cast<Tally&>(*game.stage().getScript("tally"));
    const int before = tally.total;
    game.play("goto bare");
    EXPECT_EQ(game.stage().getScript("tally"), nullptr);
    game.play("goto scripted");
    EXPECT_EQ(game.stage().getScript("tally"), &tally);
    // The visit to the bare stage adds nothing; the second one to the scripted stage adds the step
    // of 5. The instance is the same, so the reference taken earlier still holds.
    EXPECT_EQ(tally.total, before + 5);
}

TEST(StageEffects, OneFadeCanStartTheNextAndAFlashClearsItself) {
    FixtureGame game;
    game.play("goto hall");
    StageEffects& effects = game.stage().effects();
    std::vector<double> blues;
    const auto look = [&] { blues.push_back(std::round(game.colourAt(0, -80).b)); };
    effects.fadeOut(100ms, [&] {
        look();
        effects.fadeIn(100ms, look);
    });
    // Ignored because the first fade is still running: its look would otherwise add a third
    // colour. What remains is 0 when faded out and 1 when back.
    effects.fadeOut(100ms, look);
    game.wait(1s);
    EXPECT_THAT(blues, ElementsAre(0, 1));

    effects.flash();
    EXPECT_GT(game.colourAt(0, -80).g, 0.9);
    game.wait(600ms);
    EXPECT_EQ(game.colourAt(0, -80).g, 0);
}

TEST(StageEffects, TheMagnifierEnlargesWhatIsUnderItAndGoesWithTheStage) {
    FixtureGame game;
    game.play("goto hall");
    game.stage().effects().zoomArea(game.stage().getProp("lamp").getPosition());
    // Beyond the lamp's real edge, so green appears here only through the enlarged picture.
    EXPECT_GT(game.colourAt(60, -50).g, 0.5);
    game.theatre().reloadCurrentStage();
    EXPECT_EQ(game.colourAt(60, -50).g, 0);
}

TEST(Flags, KeysAreScopedByStageNameOrID) {
    EXPECT_EQ(Flag<bool>("gameStarted").key(), "gameStarted");
    // A stage given by name gets the prefix game-stages-, one given by full ID does not get it
    // twice.
    EXPECT_EQ(Flag<bool>("area0-book", "pageCut").key(), "game-stages-area0-book-pageCut");
    EXPECT_EQ(Flag<bool>("game-stages-area0-book", "pageCut").key(),
              "game-stages-area0-book-pageCut");
}

TEST(Flags, AValueOfTheWrongTypeOrOutOfRangeReadsAsUnset) {
    FixtureGame game;
    constexpr auto dials = Flag<std::array<int, 2>>{"dials"}.within(1, 5);
    // In turn: a bool, too few elements, too many, 6 above the limit, a string element and a null
    // element.
    for (const std::string wrong : {"true", "[1]", "[1,2,3]", "[1,6]", R"([1,"2"])", "[1,null]"}) {
        game.play("set dials " + wrong);
        EXPECT_EQ(zarn->flags().get(dials), std::nullopt) << wrong;
    }
    game.play("set dials [1,5]");
    EXPECT_TRUE(zarn->flags().is(dials, {1, 5}));
    EXPECT_FALSE(zarn->flags().isSet(Flag<bool>{"dials"}));
}

TEST(Flags, RecordsSurviveARestartAndSlotsAreApart) {
    FixtureGame game;
    constexpr Flag<std::map<std::string, std::vector<std::optional<Point>>>> places{"a", "places"};
    // Covers an empty optional, a fraction, a negative number and an empty list, each of which
    // must come back from storage unchanged.
    const decltype(places)::Value value{{"left", {std::nullopt, Point{1.5, -2}}}, {"right", {}}};
    std::vector<std::string> announced;
    Owner owner;
    zarn->events().listen(owner, [&](const ZarnEvent& event) {
        announced.push_back(event.id + " " + event.stage + " " + event.slot);
    });
    // The silent option does not keep the event from listeners.
    zarn->flags().set(places, value, {.slot = 3, .silent = true});
    owner.end();
    EXPECT_THAT(announced, ElementsAre("game-stages-a-places game-stages-a slot3"));
    EXPECT_TRUE(zarn->flags().save(3));

    game.restart();
    EXPECT_EQ(zarn->flags().get(places, 3), value);
    EXPECT_EQ(zarn->flags().get(places), std::nullopt);
    EXPECT_FALSE(zarn->flags().importFlags("not an export"));
    // Copies slot 3 into the current slot, which had no value a moment ago.
    EXPECT_TRUE(zarn->flags().importFlags(*zarn->flags().exportFlags(3)));
    EXPECT_EQ(zarn->flags().get(places), value);
}

} // namespace
} // namespace test
