/*
 * Builds a small game of plain stages for map tests. The constructor passes its options through
 * withFixtures, which adds the fixture folder, stage files and scripts before TestGame receives
 * them. Once a stage is built, its script enters an area, and presses or puzzle resets leave flags
 * behind.
 */
#include "tests/zarn/locations/map_game.h"

#include "engine/display/display.h"
#include "zarn/stage/script_registry.h"
#include "zarn/stage/stage_script.h"

#include <fmt/core.h>

namespace test {
namespace {

using namespace adventure;

class Room : public StageScript {
public:
    // "quay" leads to the dock; the other rooms, "film" included, lead to the deck.
    void onBuild() override { enterArea(stage().getName() == "quay" ? "dock" : "deck"); }
    void onPropPress(Prop&, Point) override { set(Flag<bool>{"wallPressed"}, true); }
};

class Desk : public StageScript {
public:
    void onBuild() override { enterArea("deck", BackTo{"bridge"}); }
    bool canPuzzleBeReset() override { return true; }
    void resetPuzzle() override { set(Flag<bool>{"deskReset"}, true); }
};

constexpr std::array rooms{"bridge", "galley", "hold", "mast", "brig", "quay", "film"};

constexpr const char* bareStage = R"({
    "scripts": [{"name": "stage"}],
    "props": [{"id": "wall", "visual": {
        "type": "shape", "x": 0, "y": 0, "width": 700, "height": 360, "fillColour": "#204060"}}]
})";

GameOptions withFixtures(GameOptions options) {
    options.fixtures = "tests/zarn/locations/fixtures";
    for (const char* room : rooms) {
        options.resources[fmt::format("game/stages/{}/stage.cfg", room)] = bareStage;
    }
    options.resources["game/stages/bridge/desk/stage.cfg"] = bareStage;
    options.addScripts = [](ScriptRegistry& scripts) {
        for (const char* room : rooms) scripts.addStage<Room>(room);
        // The nested stage's file lies under bridge/desk, while its script is registered with a
        // hyphen.
        scripts.addStage<Desk>("bridge-desk");
    };
    return options;
}

} // namespace

MapGame::MapGame(GameOptions options) : TestGame(withFixtures(std::move(options))) {}

std::string MapGame::at(Point point) {
    const Point pixel = display().screen().contentToPixel(point);
    // Rounds to whole pixels, in the "x y" form that driver commands take.
    return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y);
}

} // namespace test
