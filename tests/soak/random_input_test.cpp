/*
 * Throws seeded random input at the game and checks that it logs no errors and always settles
 * again. `allStages` finds the stages from their configuration files, each shard takes its share
 * of them after a spell on the menus, and `Monkey` supplies one driver command at a time. One game
 * serves a whole shard, so state left by one visit carries into the next unless the input quits
 * the game.
 */
#include "engine/engine.h"
#include "tests/driver/test_game.h"
#include "tests/soak/soak.h"
#include "zarn/libs/utilities/files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace test {
namespace {

namespace Utilities = Pondrel::Utilities;

/// Every stage of the game, by the names that the driver's `goto` takes.
std::vector<std::string> allStages() {
    const std::string folder = "game/stages/";
    std::vector<std::string> names;
    for (std::string path : Utilities::listFiles(folder)) {
        if (!path.ends_with("/stage.cfg")) continue;
        // Cuts everything up to and including the folder, then the file name, and joins what is
        // left with dashes: `game/stages/a/b/stage.cfg` becomes `a-b`.
        path = path.substr(path.find(folder) + folder.size());
        path.resize(path.size() - std::string_view("/stage.cfg").size());
        std::ranges::replace(path, '/', '-');
        names.push_back(path);
    }
    // Shards choose stages by index, so the order must not depend on how the files were listed.
    std::ranges::sort(names);
    return names;
}

/// What a player with no idea of the game might do next, in the driver's words.
class Monkey {
public:
    Monkey(std::uint32_t seed, engine::Size screen) : _random(seed), _screen(screen) {}

    std::string next() {
        static const char* keys[] = {"escape", "deleteBack", "enter", "space", "tab", "up",
                                     "down",   "left",       "right", "i",     "m",   "p",
                                     "h",      "c",          "q",     "f2",    "a",   "1"};
        static const char* buttons[] = {"buttonA",
                                        "buttonB",
                                        "buttonX",
                                        "buttonY",
                                        "buttonStart",
                                        "buttonSelect",
                                        "leftShoulderButton1",
                                        "rightShoulderButton1",
                                        "leftShoulderButton2",
                                        "up",
                                        "down",
                                        "left",
                                        "right"};
        // The limits below are running totals out of 100: 45 in 100 are clicks, the next 7 double
        // clicks, the next 8 drags, and the last 5 waits. Widening one band narrows the one after
        // it.
        const int kind = pick(100);
        if (kind < 45) return fmt::format("click {} {}", x(), y());
        if (kind < 52) return fmt::format("double {} {}", x(), y());
        if (kind < 60) return fmt::format("press {} {}\nmove {} {}\nrelease", x(), y(), x(), y());
        if (kind < 66) return fmt::format("move {} {}", x(), y());
        // From -3 to 3, so a turn of zero can come up too.
        if (kind < 70) return fmt::format("wheel {}", pick(7) - 3);
        if (kind < 82) return fmt::format("key {}", keys[pick(std::size(keys))]);
        if (kind < 90) return fmt::format("pad {}", buttons[pick(std::size(buttons))]);
        // Each axis is -1, 0 or 1, so the stick can also return to its centre.
        if (kind < 93) return fmt::format("stick left {} {}", pick(3) - 1, pick(3) - 1);
        if (kind < 95) return "type a7Z ";
        return fmt::format("wait {}", pick(1000));
    }

private:
    // The distribution includes both ends, hence the subtraction: a width of 1280 gives 0 to 1279.
    // The count must be at least 1.
    int pick(std::size_t count) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(_random);
    }
    int x() { return pick(static_cast<std::size_t>(_screen.width)); }
    int y() { return pick(static_cast<std::size_t>(_screen.height)); }

    std::mt19937 _random;
    engine::Size _screen;
};

const int shardCount = shortOrLong(6, 125);
// The larger figure shares a million inputs among 125 shards, 8000 each, so its divisor must match
// the larger shard count above.
const int inputsPerShard = shortOrLong(600, 1'000'000 / 125);
constexpr const char* profiles[] = {"desktop", "phone", "console"};

class RandomInput : public ::testing::TestWithParam<int> {};

TEST_P(RandomInput, NeitherBreaksTheGameNorKeepsItsInputAway) {
    const int shard = GetParam();
    const engine::Size size{1280, 720};
    TestGame game({.size = size,
                   .seed = static_cast<std::uint32_t>(shard + 1),
                   .profile = profiles[shard % std::size(profiles)]});
    const auto stages = allStages();
    ASSERT_FALSE(stages.empty());
    // Shards get seeds well apart, 1 for shard 0 and 7920 for shard 1, and apart from the seed
    // given to the game.
    Monkey monkey(static_cast<std::uint32_t>(shard) * 7919 + 1, size);

    // The shard's stages, in turn, after a spell on the menu.
    std::vector<std::string> visits{""};
    // Stepping by the shard count deals every stage to exactly one shard here: with 6 shards,
    // shard 2 takes stages 2, 8, 14 and so on.
    for (std::size_t stage = shard; stage < stages.size(); stage += shardCount) {
        visits.push_back(stages[stage]);
    }
    while (visits.size() < 4) visits.push_back(stages[(shard + visits.size()) % stages.size()]);
    // Whole division drops any remainder: 600 inputs over 7 visits are 85 each.
    const int inputsPerVisit = inputsPerShard / static_cast<int>(visits.size());

    for (const std::string& stage : visits) {
        SCOPED_TRACE(stage.empty() ? "the menus" : stage);
        if (!stage.empty()) {
            ASSERT_NO_THROW(game.play("goto " + stage));
        }
        for (int input = 0; input < inputsPerVisit; ++input) {
            const std::string command = monkey.next();
            // Catches the driver's own error so that its message becomes the failure; the trace
            // above adds the stage.
            try {
                game.play(command);
            } catch (const DriverError& error) {
                FAIL() << error.what();
            }
            // A player whose clicks quit the game starts it again.
            if (game.engine().isQuitting()) game.restart();
        }
        // Runs after each visit, so input that stays disabled is blamed on the stage where it
        // happened.
        EXPECT_NO_THROW(game.play("settle")) << "input did not come back";
    }
    EXPECT_EQ(game.engine().diagnostics().errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomInput, ::testing::Range(0, shardCount));

} // namespace
} // namespace test
