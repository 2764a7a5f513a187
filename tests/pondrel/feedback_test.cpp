/*
 * Plays a user who opens the feedback panel, types a remark and picks a rating, then checks the
 * posted JSON or the .feedback file left behind. As with error reports, an answer of "1" counts as
 * delivery, and an undelivered remark is sent by an init() after a restart.
 */
#include "zarn/libs/feedback/feedback.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "tests/pondrel/web_test.h"

namespace Pondrel {
namespace {

using engine::Json;
using ::testing::ElementsAre;

class FeedbackTest : public test::WebTest {
protected:
    FeedbackTest() { server.answer("/feedback", "1"); }

    // Finds a button by its visible label, so the tests don't depend on the panel's layout. A
    // missing label throws, which fails the test there instead of clicking somewhere meaningless.
    static engine::Point button(const std::string& label) {
        for (const auto& text : display().visibleTexts()) {
            if (text->text() == label) return text->contentBounds().centre();
        }
        throw std::runtime_error("no button " + label);
    }
};

TEST_F(FeedbackTest, ARemarkIsTypedRatedAndPosted) {
    feedback().init({.apiUrl = server.url("/feedback"), .onFeedback = [] {
                         return Json{{"stage", "corridor"}};
                     }});
    pressKey("f12");
    EXPECT_EQ(namesWith("pondrelFeedback-").size(), 1);
    type("Too dark");

    // Pressing on "2" and releasing over "4" chooses neither, so the panel must still be open for
    // the real click.
    pressMouse(button("2"));
    moveMouse(button("4"));
    releaseMouse();
    ASSERT_TRUE(feedback().isOpen());
    click(button("4"));
    finishRequests();

    EXPECT_FALSE(feedback().isOpen());
    EXPECT_FALSE(display().keyboardFocus());
    ASSERT_EQ(server.requests().size(), 1);
    const Json report = Json::parse(server.requests()[0].body);
    EXPECT_EQ(report["text"], "Too dark");
    EXPECT_EQ(report["buttonIndex"], 4);
    EXPECT_EQ(report["stage"], "corridor");
    EXPECT_THAT(namesWith(""), ElementsAre());
}

TEST_F(FeedbackTest, AnActivationKeyClosesThePanelAndIsNotTyped) {
    feedback().init({.activationKeys = {"f12", "`"}});
    pressKey("f12");
    pressKey("f12");
    EXPECT_FALSE(feedback().isOpen());

    feedback().open();
    type("Fine");
    // The backtick is both a printable character and an activation key here: it closes the panel
    // and must not end up in the text.
    type("`");
    EXPECT_FALSE(feedback().isOpen());
    // submit() works with the panel closed and still has the typed text. No address was given, so
    // the remark can be read back from its file.
    EXPECT_TRUE(feedback().submit(1));
    EXPECT_EQ(Json::parse(documents.read("1700000000.feedback"))["text"], "Fine");

    feedback().disable();
    pressKey("f12");
    EXPECT_FALSE(feedback().isOpen());
}

TEST_F(FeedbackTest, UndeliveredRemarksWaitForALaterStart) {
    const auto ways = troubles("1");
    for (const auto& [url, timeout] : ways) {
        feedback().init({.apiUrl = url, .timeout = timeout});
        feedback().submit(3);
        finishRequests();
    }
    // One file for each failed way also shows that later remarks don't overwrite earlier ones.
    EXPECT_EQ(namesWith(".feedback").size(), ways.size());

    restart();
    feedback().init({.apiUrl = server.url("/feedback")});
    finishRequests();
    EXPECT_THAT(namesWith(".feedback"), ElementsAre());
}

} // namespace
} // namespace Pondrel
