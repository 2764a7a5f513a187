/*
 * Checks the captions' wording, timing and dismissal, and how they share the screen with props and
 * buttons. The fixture fixes the reading delays and goes to the hall before each test, so expected
 * times can be worked out from word counts. expectFor() steps through a series one caption at a
 * time, each call starting where the last one saw the text change.
 */
#include "zarn/messages/messages.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/zarn/theatre/fixture_game.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/theatre/theatre.h"

#include <fmt/core.h>

namespace test {
namespace {

using namespace adventure;

class Captions : public testing::Test {
protected:
    void SetUp() override {
        Pondrel::settings().set("messagesWordDelay", 300);
        Pondrel::settings().set("messagesSentenceDelay", 1000);
        game.play("goto hall\nsettle");
    }

    /// Checks the caption on screen, and how long it stays.
    void expectFor(const std::string& text, Duration time) {
        EXPECT_EQ(messages.currentText(), text);
        // Allows 100 ms either way: for 1900 ms the text must still stand at 1800 and be gone by
        // 2000. Waiting stops at the change, so calls have to follow the series in order, gaps
        // included.
        game.wait(time - 100ms);
        EXPECT_EQ(messages.currentText(), text);
        EXPECT_TRUE(game.waitUntil([&] { return messages.currentText() != text; }, 200ms)) << text;
    }

    FixtureGame game;
    // Members are built in order of declaration, so the game is there before this reference is
    // taken through zarn.
    Messages& messages = zarn->messages();
};

TEST_F(Captions, FollowEachOtherAtReadingPace) {
    const Json series =
        Json::parse(R"(["|I have <>.|", 7, "|<>|", {"text": "So there.", "delay": 400}])");
    // The single argument fills the first <>; the later one is shown as it stands.
    messages.show(readMessages(series), {"three"});
    expectFor("I have three.", 1900ms);
    // In the gap between two captions there is no current message, though the series is still
    // running.
    EXPECT_FALSE(messages.currentlyHasMessage());
    expectFor("", 1000ms);
    expectFor("<>", 2300ms);
    expectFor("", 400ms);
    expectFor("So there.", 1600ms);

    Pondrel::settings().set("messagesSpeed", 2);
    messages.show("Two words");
    // Speed 2 halves the time: (2 x 300 + 1000) / 2 = 800 ms.
    expectFor("Two words", 800ms);
}

TEST_F(Captions, CanBeStoppedOrDismissed) {
    const std::vector<Message> series{{"The first"}, {"The second"}};
    messages.show(series);
    messages.stop();
    messages.show("");
    // Stopping lets the current caption run its full 1600 ms and drops those after it. The empty
    // message must not cut it short either.
    expectFor("The first", 1600ms);
    EXPECT_FALSE(game.waitUntil([&] { return messages.currentlyHasMessage(); }, 3s));

    messages.show(series);
    game.play("click text:\"The first\"");
    // Clicking a caption ends the whole series; five seconds would be ample for the second one to
    // appear.
    EXPECT_FALSE(game.waitUntil([&] { return messages.currentlyHasMessage(); }, 5s));

    Pondrel::settings().set("messagesHide", true);
    messages.show(series);
    EXPECT_FALSE(messages.currentlyHasMessage());
}

TEST_F(Captions, HideNothingUnderThem) {
    std::string text;
    for (int word = 0; word < 60; ++word) text += "barnacle ";
    messages.show(text);
    const Point notice = game.stage().getProp("notice").getVisual()->contentBounds().centre();
    // Without this overlap the rest of the test would prove nothing.
    ASSERT_TRUE(messages.covers(notice));

    game.moveMouse(notice);
    game.tick(2);
    EXPECT_EQ(zarn->theatre().getPrimaryProp(), &game.stage().getProp("notice"));
    game.journal().entries.clear();
    const Point pixel = display().screen().contentToPixel(notice);
    game.play(fmt::format("click {:.0f} {:.0f}", pixel.x, pixel.y));
    EXPECT_EQ(messages.currentText(), "");
    // One click both dismisses the caption and reaches the prop beneath it.
    EXPECT_THAT(game.journal().about({"hall press", "hall release"}),
                testing::ElementsAre("hall press notice", "hall release notice"));
}

TEST_F(Captions, WrapClearOfTheCornerButtons) {
    std::string text;
    for (int word = 0; word < 40; ++word) text += "barnacle ";
    messages.show(text);
    EXPECT_TRUE(messages.covers({display().screen().centre().x, 45}));
    EXPECT_FALSE(messages.covers({1.1 * Pondrel::settings().number("hudButtonSize"), 20}));
}

} // namespace
} // namespace test
