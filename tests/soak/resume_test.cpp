#include "tests/driver/test_game.h"
#include "tests/soak/soak.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/libs/random/random.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/text.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace test {
namespace {

using adventure::zarn;

namespace Utilities = Pondrel::Utilities;

/// The segments of the walkthrough that can be played, in order.
std::vector<std::string> segments() {
    std::vector<std::string> files = Utilities::listFiles("tests/walkthrough");
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".play"); });
    std::ranges::sort(files);
    return files;
}

/// A segment's steps: the runs of lines between blank ones.
std::vector<std::string> stepsOf(const std::string& script) {
    std::vector<std::string> steps(1);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const bool isBlank = Utilities::trimWhitespace(line).empty();
        if (isBlank && !steps.back().empty()) steps.emplace_back();
        if (!isBlank) steps.back() += line + "\n";
    }
    if (steps.back().empty()) steps.pop_back();
    return steps;
}

/// Nothing is in the player's hand, asked of them or on its way: a moment at which a player
/// might close the window.
bool isCalm() {
    const auto* stage = zarn->theatre().getCurrentStage();
    return stage && !stage->getFocus() && !zarn->frontend().isOpen() &&
           !zarn->frontend().getCurrentPopupName() && !zarn->input().isDisabled() &&
           !zarn->inventory().getCurrentlySelectedItemID();
}

/// Closes the game as the window's button does, starts it again and resumes from the menu. The
/// walkthrough's drags are measured against one run's random draws (where a clock's hand that was
/// never set starts, say), so the generator goes on from where it was, as if the run had.
void quitAndResume(TestGame& game) {
    const std::string before = zarn->theatre().getCurrentStage()->getName();
    const Pondrel::Random draws = Pondrel::random();
    game.restart();
    game.play("click text:\"Resume Game\"\nsettle");
    Pondrel::random() = draws;
    ASSERT_EQ(zarn->theatre().getCurrentStage()->getName(), before);
}

/// A caption tells of a passing moment, which a restart is right to end: a door that was still
/// opening is open when the game starts again. A step that checks one is played as it comes.
bool isAboutAMoment(const std::string& step) {
    return step.find("expect caption") != std::string::npos;
}

TEST(Resuming, AfterEverySegmentOrEveryStepStillPlaysTheWalkthroughToItsEnd) {
    TestGame game;
    const bool beforeEachStep = isLong();
    int restarts = 0;
    for (const std::string& file : segments()) {
        SCOPED_TRACE(file);
        const std::string script = Utilities::readInFile(file).value();
        bool isFirstOfSegment = true;
        for (const std::string& step : beforeEachStep ? stepsOf(script) : std::vector{script}) {
            const bool mayQuit = beforeEachStep ? !isAboutAMoment(step) : isFirstOfSegment;
            if (mayQuit && isCalm()) {
                ASSERT_NO_FATAL_FAILURE(quitAndResume(game)) << "before\n" << step;
                ++restarts;
            }
            isFirstOfSegment = false;
            ASSERT_NO_THROW(game.play(step)) << step;
        }
    }
    EXPECT_GT(restarts, 0);
    EXPECT_EQ(game.engine().diagnostics().errorCount(), 0);
}

} // namespace
} // namespace test
