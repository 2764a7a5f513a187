#include "tests/driver/test_game.h"
#include "tests/game/data/awaited.h"
#include "tests/game/data/references.h"
#include "zarn/core/core.h"
#include "zarn/locations/locations.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace test {
namespace {

using adventure::zarn;

/// A line for each name in the running game's data that leads nowhere.
std::vector<std::string> danglingNames() {
    const Catalogue catalogue;
    std::vector<std::string> lines;
    for (const auto& [file, kind, name] : gatherReferences()) {
        if (kind == Kind::Stage && awaitedStages.contains(name)) continue;
        if (kind == Kind::Item && awaitedItems.contains(name)) continue;
        if (!catalogue.has(kind, name)) {
            lines.push_back(fmt::format("{}: {} {}", file, nameOf(kind), name));
        }
    }
    return lines;
}

TEST(GameData, EverythingThatIsNamedExists) {
    const TestGame game;
    EXPECT_THAT(danglingNames(), testing::IsEmpty());

    const Catalogue catalogue;
    for (const std::string& stage : awaitedStages) {
        EXPECT_FALSE(catalogue.has(Kind::Stage, stage)) << stage << " is no longer awaited";
    }
    for (const std::string& item : awaitedItems) {
        EXPECT_FALSE(catalogue.has(Kind::Item, item)) << item << " is no longer awaited";
    }
}

/// What the running game reported missing, less the stages that are awaited: a script may ask
/// after one that is not in the game yet, as the data may name it.
std::vector<std::string> missingOnceRun(const std::set<std::string>& reported) {
    std::vector<std::string> missing;
    for (const std::string& entry : reported) {
        constexpr std::string_view stage = "stage ";
        if (entry.starts_with(stage) && awaitedStages.contains(entry.substr(stage.size()))) {
            continue;
        }
        missing.push_back(entry);
    }
    return missing;
}

// Scripts also ask for props, sounds and pictures by names that no reading of the data would find.
// Each stage also has to put the player in the area of its folder, or the map offers the wrong
// places from it.
TEST(GameData, EveryStageRunsWithNothingMissingInTheAreaOfItsFolder) {
    TestGame game;
    std::vector<std::string> misplaced;
    for (const std::string& folder : stageFolders()) {
        const std::string_view root = adventure::StageFolder::gameStages;
        if (!folder.starts_with(root)) continue;
        const std::string stage = zarn->theatre().getStageName(folder.substr(root.size()));
        game.play("goto " + stage);
        game.wait(250ms);
        const std::string area = stage.substr(0, stage.find('-'));
        if (area.starts_with("area") && zarn->locations().getAreaID() != area) {
            misplaced.push_back(stage + " in " + zarn->locations().getAreaID().value_or("none"));
        }
    }
    EXPECT_THAT(missingOnceRun(game.engine().diagnostics().missing()), testing::IsEmpty());
    EXPECT_THAT(misplaced, testing::IsEmpty());
    EXPECT_EQ(game.engine().diagnostics().errorCount(), 0);
}

TEST(GameData, TheWalkFindsEverySortOfDanglingName) {
    const TestGame game(
        {.resources = {
             {"game/config/hints.cfg",
              R"({"hints": [{"complete": {"photos": [{"stage": "attic"}]}}]})"},
             {"game/emitters/torn.json", "{"},
             {"game/stages/wreck/wreck.cpp",
              R"(play("wreck-creak"); play("note" + n); pickUp("oar");)"},
             {"game/stages/wreck/stage.cfg", R"({"scripts": [{"name": "stage"}], "props": [
            {"config": "barrel"},
            {"stage": "wreck", "inventoryID": ["rope"], "sounds": {"onPress": "wreck-thud"},
             "visual": {"type": "texture", "path": "hull.jpg", "shader": "rust"}},
            {"window": {"name": "wreck-hold"}, "scripts": [{"name": "playerMarker"}],
             "visual": {"type": "animation", "path": "flag/1.png", "count": 2}},
            {"visual": {"type": "states", "states": {"on": {"type": "emitter", "name": "silt"}}}}]})"}}});

    const std::string stage = "game/stages/wreck/stage.cfg: ";
    const std::vector<std::string> found = danglingNames();
    EXPECT_THAT(
        found,
        testing::IsSupersetOf<std::string>(
            {"game/config/hints.cfg: stage attic",
             "game/emitters/torn.json: file game/emitters/torn.json as JSON",
             "game/stages/wreck/wreck.cpp: sound wreck-creak",
             "game/stages/wreck/wreck.cpp: item oar", stage + "script game.stages.wreck.stage",
             stage + "file game/stages/wreck/barrel.prop", stage + "item rope",
             stage + "sound wreck-thud", stage + "picture game/stages/wreck/hull.jpg",
             stage + "shader rust", stage + "stage wreck-hold",
             stage + "picture game/stages/wreck/flag/1.png",
             stage + "picture game/stages/wreck/flag/2.png", stage + "emitter silt"}));
}

} // namespace
} // namespace test
