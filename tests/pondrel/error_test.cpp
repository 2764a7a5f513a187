/*
 * Drives the error reporter from a thrown exception or a direct call through to what the test
 * server receives and what lands in the documents folder. The fixture's server accepts a report by
 * answering "1", and a report that isn't accepted stays behind as a numbered .error file for a
 * later init() to send. The tests share a clock that starts at 1700000000, which is why file names
 * and log dates can be compared exactly.
 */
#include "zarn/libs/error/error.h"

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/time/timers.h"
#include "tests/pondrel/web_test.h"

namespace Pondrel {
namespace {

using engine::Json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ErrorTest : public test::WebTest {
protected:
    ErrorTest() { server.answer("/log", "1"); }

    // Throws from a timer callback, so the exception reaches the reporter by escaping into the
    // engine and not by a direct call. tick() runs the timer, and finishRequests() lets any post
    // complete before the test looks at the server.
    void fail(const std::string& message) {
        engine().timers().performWithDelay(owner, 0ms,
                                           [message] { throw std::runtime_error(message); });
        tick();
        finishRequests();
    }
};

TEST_F(ErrorTest, AnEscapedExceptionIsPostedAndLoggedAndTheGameGoesOn) {
    error().init({.apiUrl = server.url("/log"), .onError = [](const auto&) {
                      return Json{{"stage", "corridor"}};
                  }});
    fail("the lever broke");

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].contentType, "application/json");
    const Json report = Json::parse(server.requests()[0].body);
    EXPECT_EQ(report["message"], "the lever broke");
    EXPECT_EQ(report["stage"], "corridor");
    EXPECT_EQ(report["platform"], "linux");
    EXPECT_THAT(namesWith(".error"), ElementsAre());

    const std::string log = documents.read("pondrel.pondrelError");
    EXPECT_THAT(log,
                ::testing::StartsWith('\n' + std::string(100, '-') +
                                      "\n\nTue Nov 14 22:13:20 2023 - Kelvane the lever broke\n"));
    EXPECT_THAT(log,
                ::testing::EndsWith("\nPlatform: linux\nPlatform Version: \nApp Store: none\n"));
}

TEST_F(ErrorTest, UndeliveredReportsWaitForALaterStart) {
    auto ways = troubles("1");
    // The trailing newline matters: "1\n" is not taken as the accepting answer "1", so this report
    // has to stay on disk like those of the other ways.
    server.answer("/nearly", "1\n");
    ways.push_back({server.url("/nearly")});
    for (const auto& [url, timeout] : ways) {
        error().init({.apiUrl = url, .timeout = timeout});
        // The address doubles as the message so that each failure differs; equal errors would
        // share one file and the count below would fall short.
        fail(url);
    }
    EXPECT_EQ(namesWith(".error").size(), ways.size());

    restart();
    error().init({.apiUrl = server.url("/log")});
    finishRequests();
    EXPECT_THAT(namesWith(".error"), ElementsAre());
}

TEST_F(ErrorTest, ABacklogOfReportsDoesNotUseUpTheOpenFiles) {
    constexpr int backlog = 100;
    for (int number = 1; number <= backlog; ++number) {
        documents.write(std::to_string(number) + ".error", "{}");
    }
    error().init({.apiUrl = server.url("/log")});
    engine().http().waitForAnswers();
    // Reports go out a few at a time: after the first answers fewer than 10 of the 100 have
    // reached the server, and the rest follow as finishRequests() runs.
    EXPECT_LT(server.requests().size(), 10);
    finishRequests();
    EXPECT_EQ(server.requests().size(), backlog);
    EXPECT_THAT(namesWith(".error"), ElementsAre());
}

TEST_F(ErrorTest, OnlyRealReportsAreResubmitted) {
    // A report's name is digits and ".error" directly in the folder. These break that by a word, a
    // prefix, a suffix, a subfolder, a folder in place of a file, or a lack of digits.
    const std::vector<std::string> others{"notes.error",    "my-1700000000.error", "1.error.bak",
                                          "photos/2.error", "3.error/inside",      ".error"};
    for (const auto& name : others) documents.write(name, "{}");
    // Here the name is right but the content isn't JSON, so it must not be posted either.
    documents.write("4.error", "private words");
    error().init({.apiUrl = server.url("/log")});
    finishRequests();
    EXPECT_EQ(server.requests().size(), 0);
    for (const auto& name : others) EXPECT_EQ(documents.read(name), "{}") << name;
}

TEST_F(ErrorTest, ErrorsInOneSecondGetAFileEachUnlessTheyAreTheSame) {
    // The handler itself throws, and the reports must still be written without its extra fields.
    error().init({.onError = [](const auto&) -> Json { throw std::runtime_error("so did I"); }});
    for (const char* message : {"first", "second", "first"}) {
        error().unhandledError({message, "stack traceback:\n here "});
    }
    // The clock stands still, so "second" takes the next free number, 1700000001, and the repeated
    // "first" adds no file.
    ASSERT_THAT(namesWith(".error"), ElementsAre("1700000000.error", "1700000001.error"));
    EXPECT_THAT(documents.read("1700000000.error"), HasSubstr(R"("message":"first")"));
    EXPECT_THAT(documents.read("1700000001.error"), HasSubstr(R"("stackTrace":"here")"));
}

TEST_F(ErrorTest, WithWritingDisabledOnlyListenersHear) {
    error().init({.apiUrl = server.url("/log"), .disableFileWriting = true});
    Json heard;
    error().addEventListener(owner,
                             [&](const Json& report, const auto&) { heard = report["message"]; });
    fail("quietly");
    EXPECT_EQ(heard, "quietly");
    EXPECT_THAT(namesWith(""), ElementsAre());
    EXPECT_EQ(server.requests().size(), 0);
}

} // namespace
} // namespace Pondrel
