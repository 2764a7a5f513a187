#include "tests/driver/test_game.h"
#include "tests/game/data/references.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/locations/locations.h"
#include "zarn/props/prop_definition.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace test {
namespace {

using adventure::zarn;

/// Whether a player standing here has a way on: back, a door that the data gives (perhaps one
/// that is still shut), or the map.
bool hasWayOut(const adventure::Stage& stage) {
    if (zarn->theatre().getPreviousStageName()) return true;
    for (const auto& prop : stage.getProps()) {
        const auto& definition = prop.getParams();
        if (!prop.isScenery() && (!definition.stage.empty() || !definition.window.is_null())) {
            return true;
        }
    }
    const auto& map = zarn->locations();
    return !map.disabled() && map.countAvailable() > 1;
}

// And every verb that a prop shows there, whether its data or its script gives it, has its phrase.
TEST(GameData, EveryStageCanBeLeftByPlaying) {
    TestGame game;
    const engine::Json verbs = adventure::readConfig("verbs");
    std::vector<std::string> stuck;
    std::set<std::string> unknownVerbs;
    for (const std::string& folder : stageFolders()) {
        const std::string_view root = adventure::StageFolder::gameStages;
        if (!folder.starts_with(root)) continue;
        const std::string name = zarn->theatre().getStageName(folder.substr(root.size()));
        // The menu's backdrops, and the scenes that move on by themselves.
        if (name.starts_with("frontend-") || zarn->hud().shouldBeHiddenInStage(name)) continue;
        game.play("goto " + name + "\nwait 250");
        const adventure::Stage* stage = zarn->theatre().getCurrentStage();
        if (!stage) continue;
        if (!hasWayOut(*stage)) stuck.push_back(name);
        for (const auto& prop : stage->getProps()) {
            if (!prop.getVerb().empty() && !verbs.contains(prop.getVerb())) {
                unknownVerbs.insert(prop.getVerb() + " in " + name);
            }
        }
    }
    EXPECT_THAT(stuck, testing::IsEmpty());
    EXPECT_THAT(unknownVerbs, testing::IsEmpty());
}

} // namespace
} // namespace test
