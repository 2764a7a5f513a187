#include "tests/driver/test_game.h"
#include "tests/game/data/awaited.h"
#include "zarn/libs/utilities/files.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {
namespace {

namespace Utilities = Pondrel::Utilities;

TEST(Walkthrough, PlaysFromNewGameWithNoShortCut) {
    TestGame game;
    // Only `*.play` files: a draft waits beside them for the stages it plays.
    std::vector<std::string> files = Utilities::listFiles("tests/walkthrough");
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".play"); });
    std::ranges::sort(files);
    ASSERT_FALSE(files.empty());

    for (const std::string& file : files) {
        const std::string script = Utilities::readInFile(file).value();
        EXPECT_THAT(script, testing::Not(testing::ContainsRegex("(^|\n) *(goto|give|set) ")))
            << file;
        ASSERT_NO_THROW(game.play(script)) << file;
    }

    auto missing = game.engine().diagnostics().missing();
    for (const std::string& stage : awaitedStages) missing.erase("stage " + stage);
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
} // namespace test
