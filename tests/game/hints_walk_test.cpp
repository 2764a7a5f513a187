#include "tests/driver/test_game.h"
#include "zarn/core/core.h"
#include "zarn/frontend/frontend.h"
#include "zarn/hints/completion_rule.h"
#include "zarn/hints/hint_list.h"
#include "zarn/hints/hints_config.h"
#include "zarn/libs/utilities/files.h"
#include "zarn/libs/utilities/text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace test {
namespace {

namespace Utilities = Pondrel::Utilities;

/// What the hint screen would offer now, as the player has it set, and which steps are done.
struct HintState {
    std::set<std::string> offered;
    std::set<std::string> done;
};

HintState hintState(const adventure::HintsConfig& config) {
    HintState state;
    const adventure::HintList offered(config.hints);
    for (const adventure::ListedStep& listed : offered.steps()) {
        if (!listed.isDone) state.offered.insert(listed.step->name);
    }
    for (const adventure::HintStep& step : config.hints) {
        if (step.complete && step.complete->holds()) state.done.insert(step.name);
    }
    return state;
}

// At every line of the walkthrough the hint screen offers a step still to do, and a step once done
// stays done: the hints neither run dry before the end nor send the player back.
TEST(Hints, OfferANextStepAtEveryPointOfTheWalkthrough) {
    TestGame game;
    const auto config = adventure::HintsConfig::read();
    std::vector<std::string> files = Utilities::listFiles("tests/walkthrough");
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".play"); });
    std::ranges::sort(files);

    std::set<std::string> everDone;
    for (const std::string& file : files) {
        const std::string script = Utilities::readInFile(file).value();
        for (const std::string& line : Utilities::splitString(script, "\n")) {
            ASSERT_NO_THROW(game.play(line)) << file << ": " << line;
            // On the menu, as after a restart, no slot is in play to hint at.
            if (adventure::zarn->frontend().isOpen()) continue;
            const HintState state = hintState(config);
            // Once the last step is done, in the ending, there is nothing left to offer.
            const bool isOver = state.done.contains(config.hints.back().name);
            EXPECT_FALSE(state.offered.empty() && !isOver)
                << "nothing is offered after " << file << ": " << line;
            for (const std::string& step : everDone) {
                EXPECT_TRUE(state.done.contains(step))
                    << step << " is to do again after " << file << ": " << line;
            }
            everDone.insert(state.done.begin(), state.done.end());
        }
    }
    EXPECT_FALSE(everDone.empty());
}

} // namespace
} // namespace test
