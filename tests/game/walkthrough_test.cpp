#include "tests/driver/test_game.h"
#include "tests/game/data/awaited.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/libs/utilities/files.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {
namespace {

namespace Utilities = Pondrel::Utilities;
using adventure::zarn;

/// The first thing that the walkthrough does is to answer the desktop's offer of the full screen,
/// which phones and consoles never make, and the last is to answer it again for the new slot that
/// the credits leave.
constexpr std::string_view offerAnswer = "click text:\"No\"\n";

struct Player {
    std::string name;
    GameOptions options;
};

void PrintTo(const Player& player, std::ostream* stream) {
    *stream << player.name;
}

class Walkthrough : public testing::TestWithParam<Player> {};

TEST_P(Walkthrough, PlaysFromNewGameWithNoShortCut) {
    TestGame game(GetParam().options);
    const bool isOffered = zarn->frontend().getCurrentPopupName().has_value();
    // Only `*.play` files: a draft waits beside them for the stages it plays.
    std::vector<std::string> files = Utilities::listFiles("tests/walkthrough");
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".play"); });
    std::ranges::sort(files);
    ASSERT_FALSE(files.empty());

    for (const std::string& file : files) {
        std::string script = Utilities::readInFile(file).value();
        EXPECT_THAT(script, testing::Not(testing::ContainsRegex("(^|\n) *(goto|give|set) ")))
            << file;
        if (!isOffered && (file == files.front() || file == files.back())) {
            const auto answer =
                file == files.front() ? script.find(offerAnswer) : script.rfind(offerAnswer);
            ASSERT_NE(answer, std::string::npos) << "the walkthrough no longer starts and ends so";
            script.erase(answer, offerAnswer.size());
        }
        ASSERT_NO_THROW(game.play(script)) << file;
    }

    auto missing = game.engine().diagnostics().missing();
    for (const std::string& stage : awaitedStages) missing.erase("stage " + stage);
    EXPECT_THAT(missing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    OnEachScreen, Walkthrough,
    testing::Values(Player{"desktop", {}}, Player{"squarer", {.size = {1024, 768}}},
                    Player{"wide", {.size = {2340, 1080}}}, Player{"seed7", {.seed = 7}},
                    Player{"seed99", {.seed = 99}}, Player{"phone", {.profile = "phone"}},
                    // With the stick and the buttons alone, as a console player has no other.
                    Player{"console", {.profile = "console", .isByController = true}}),
    [](const testing::TestParamInfo<Player>& info) { return info.param.name; });

} // namespace
} // namespace test
