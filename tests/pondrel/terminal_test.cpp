/*
 * Tests how a typed line is split into a command and its words, and how the terminal opens, runs
 * commands, keeps its history and closes. Lines arrive through simulated keys or straight through
 * submit. A registered command lasts as long as its owner.
 */
#include "zarn/libs/terminal/terminal.h"

#include "engine/display/display.h"
#include "tests/support/test_services.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Words = std::vector<std::string>;

TEST(CommandLineTest, QuotesKeepWordsTogether) {
    // A backslash keeps a quote from closing and stays in the word, but a doubled one is a pair of
    // its own, so the quote after it does close. Reading ends at a bare nil and at a quote that is
    // never closed, which drops the rest.
    const std::vector<std::pair<std::string, Words>> cases{
        {R"(go plain "two   words")", {"plain", "two words"}},
        {R"(  go 'one' "it's here")", {"one", "it's here"}},
        {R"(go "a b\" c" d)", {R"(a b\" c)", "d"}},
        {R"(go "a b\\" c)", {R"(a b\\)", "c"}},
        {R"(go "a " b)", {"a ", "b"}},
        {"go a nil b", {"a"}},
        {"go a 'never closed", {"a"}},
    };
    for (const auto& [line, words] : cases) {
        EXPECT_EQ(parseCommandLine(line).name, "go");
        EXPECT_EQ(parseCommandLine(line).arguments.words, words) << line;
    }
    EXPECT_EQ(parseCommandLine(" ").name, "");
}

class TerminalTest : public ::testing::Test, public test::TestServices {
protected:
    TerminalTest() { terminal().init(); }

    void enter(const std::string& line) {
        type(line);
        pressKey("enter");
    }

    engine::Owner owner;
};

TEST_F(TerminalTest, ItOpensOnItsKeyRunsWhatIsTypedAndClosesAgain) {
    Words given;
    terminal().registerCommand(owner, "table",
                               [&](const Arguments& words) { given = words.words; });
    pressKey("tab");
    // The second press comes before any time has passed and must not shut the terminal that is
    // just opening.
    pressKey("tab");
    wait(1s);
    ASSERT_TRUE(terminal().isVisible());

    // "stable" contains the command's own name and must still arrive whole; 3 arrives as text.
    enter("table stable 3");
    EXPECT_THAT(given, ElementsAre("stable", "3"));
    enter("print a b");
    EXPECT_THAT(terminal().history(), ElementsAre("table stable 3", "print a b", "a \t b"));

    pressKey("tab");
    wait(1s);
    EXPECT_FALSE(terminal().isVisible());
    // Closing has to give up the keyboard and remove its display objects, or a hidden field would
    // go on taking keys.
    EXPECT_FALSE(display().keyboardFocus());
    EXPECT_EQ(display().root()->numChildren(), 0u);
}

TEST_F(TerminalTest, ACommandCanCloseAndReopenIt) {
    // The command closes and reopens the terminal while that terminal is still handling the enter
    // key. Passing true makes both take effect without a wait.
    terminal().registerCommand(owner, "photo", [](const Arguments&) {
        terminal().hide(true);
        terminal().show(true);
    });
    terminal().show(true);
    enter("photo");
    EXPECT_TRUE(terminal().isVisible());
    enter("close true");
    EXPECT_FALSE(terminal().isVisible());
}

TEST_F(TerminalTest, DisabledItStaysShutButKeepsTheLastLines) {
    terminal().disable();
    pressKey("tab");
    for (int line = 1; line <= 6; ++line) terminal().print(line);
    wait(1s);
    EXPECT_FALSE(terminal().isVisible());
    // Six lines were printed and five are kept, so the oldest, 1, is gone.
    EXPECT_THAT(terminal().history(), ElementsAre("2", "3", "4", "5", "6"));
}

TEST_F(TerminalTest, HelpKnowsACommandForAsLongAsItsOwnerLives) {
    const auto answerTo = [](const std::string& line) {
        // submit works without the terminal being shown; the answer is the last line of the
        // history.
        terminal().submit(line);
        return terminal().history().back();
    };
    terminal().registerCommand(
        owner, "dive", [](const Arguments&) {}, "Dives.");
    EXPECT_EQ(answerTo("help"), "Valid commands: clear, close, dive, help, hide, print, run");
    EXPECT_EQ(answerTo("help dive"), "Dives.");
    EXPECT_EQ(answerTo("help help"), "No description for ' help' found.");
    owner.end();
    EXPECT_THAT(answerTo("help dive"), HasSubstr("'dive' command not found"));
}

} // namespace
} // namespace Pondrel
