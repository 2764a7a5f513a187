/*
 * Sends real requests from Http to a small web server on the loopback address and checks the
 * answers, the files and the errors. A request runs in the background, and its listener is called
 * from update, so a test waits for the answers and then updates. The helpers do this for one
 * request at a time and pass the response through the fixture's `response`. A status such as 503
 * is an answer, and networkError is kept for requests that got none they could use.
 */
#include "engine/net/http.h"

#include "engine/base/diagnostics.h"
#include "engine/files/files.h"
#include "tests/support/folders.h"
#include "tests/support/web_server.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

struct HttpTest : testing::Test {
    // Fails if the listener was called before update. Taking the response out leaves the field
    // empty for the next request, and value() throws if update brought no answer.
    HttpResponse answer() {
        EXPECT_FALSE(response) << "never before an update";
        http.waitForAnswers();
        http.update();
        EXPECT_FALSE(http.isBusy());
        return std::exchange(response, {}).value();
    }
    HttpResponse get(const std::string& url, const HttpOptions& options = {}) {
        http.get(owner, url, keep, options);
        return answer();
    }

    // Members are destroyed from last to first, so `http` goes before the files and diagnostics it
    // was made with.
    test::WebServer server;
    test::ScratchFolder disk;
    Files files{{.documents = disk.path()}};
    FilePath file{"kept.json", Root::Documents};
    Diagnostics diagnostics;
    Http http{NetworkAccess::Loopback, files, diagnostics};
    Owner owner;
    std::optional<HttpResponse> response;
    Http::Listener keep = [this](const HttpResponse& given) { response = given; };
};

TEST_F(HttpTest, AStatusIsNotANetworkFailure) {
    server.answer("/game", "sorry", 503);
    // Escaping works on UTF-8 bytes, so the one letter U+00E9 becomes %C3%A9.
    const HttpResponse refusal = get(server.url("/game?id=" + Http::escape("a b&c=\u00e9")));
    EXPECT_FALSE(refusal.networkError || refusal.isSuccess());
    EXPECT_EQ(refusal.status, 503);
    EXPECT_EQ(refusal.body, "sorry");
    EXPECT_EQ(server.requests().at(0).target, "/game?id=a%20b%26c%3D%C3%A9");
}

TEST_F(HttpTest, PostsAFileWithItsTypeAndReportsProgress) {
    // The length 3 is needed because the literal holds a zero byte, at which it would otherwise be
    // cut off. The body is then 3 + 200'000 = 200'003 bytes, the number the last progress report
    // must give.
    const std::string body = std::string("{\0}", 3) + std::string(200'000, 'x');
    disk.write(file.name, body);
    server.answer("/upload", "1");
    HttpProgress progress;
    http.postFile(owner, server.url("/upload"), "application/json", file, keep,
                  {.onProgress = [&](const HttpProgress& now) { progress = now; }});
    EXPECT_EQ(answer().body, "1");
    EXPECT_EQ(progress, (HttpProgress{200'003, 1}));
    EXPECT_EQ(server.requests().at(0).contentType, "application/json");
    EXPECT_TRUE(server.requests().at(0).body == body);

    // A file that can't be read fails before anything is sent, so the server still counts one
    // request.
    http.postFile(owner, server.url("/upload"), "text/plain", "absent", keep);
    EXPECT_TRUE(answer().networkError);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(HttpTest, EveryWayOfNotGettingAnAnswerIsANetworkError) {
    server.hang("/hang");
    server.talkRubbish("/rubbish");
    server.answer("/long", std::string(5000, 'x'));
    disk.write("secret", "x");
    // Replaces the four letters "http", which makes a TLS request to a server that speaks plain
    // HTTP.
    const std::string notSecure = "https" + server.url("/long").substr(4);
    for (const std::string& url :
         {server.url("/hang"), server.url("/rubbish"), server.url("/long"), notSecure,
          test::WebServer::refusingUrl(), "file://" + (disk.path() / "secret").string(),
          std::string("http://127.0.0.1@example.org/"), std::string()}) {
        // The long answer has 5000 bytes, one more than is allowed here, and the hanging one is
        // given up after 300 ms. What had arrived by then must not show up in the body.
        const HttpResponse failure = get(url, {.timeout = 300ms, .maxBytes = 4999});
        EXPECT_TRUE(failure.networkError) << url;
        EXPECT_EQ(failure.body, "") << url;
    }
}

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyOnSuccess) {
    const auto download = [&](const std::string& path, const FilePath& target) {
        http.download(owner, server.url(path), target, keep);
        return answer().isSuccess();
    };
    server.answer("/good", "new");
    server.talkRubbish("/rubbish");
    disk.write(file.name, "old");
    // Both downloads run, since || skips the second only if the first succeeded.
    EXPECT_FALSE(download("/absent", file) || download("/rubbish", file));
    EXPECT_EQ(disk.read(file.name), "old");
    // The server would answer this one, but the target lies outside its root.
    EXPECT_FALSE(download("/good", {"../outside", Root::Documents}));
    EXPECT_TRUE(download("/good", file));
    EXPECT_EQ(disk.read(file.name), "new");
}

TEST_F(HttpTest, OnTheInternetRedirectionsAreFollowedButOnlyOnTheWeb) {
    const auto redirect = [&](const std::string& from, const std::string& to) {
        // Copies `to` because the handler is called long after this function has returned.
        server.handle(from, [to](auto&) { return test::WebReply{"", 302, {{"Location", to}}}; });
    };
    server.answer("/new", "here");
    redirect("/old", "/new");
    redirect("/trap", "file:///etc/passwd");
    redirect("/circle", "/circle");
    // The fixture's own Http is confined to the loopback, so this test makes one with access to
    // the internet. Its listeners append to one string, which also checks that the answers come in
    // the order of asking.
    Http online(NetworkAccess::Internet, files, diagnostics);
    std::string answers;
    for (const char* path : {"/old", "/trap", "/circle"}) {
        online.get(owner, server.url(path), [&](const HttpResponse& given) {
            answers += given.networkError ? " failed" : given.body;
        });
    }
    online.waitForAnswers();
    online.update();
    EXPECT_EQ(answers, "here failed failed");
}

TEST_F(HttpTest, ARequestIsAbandonedAtOnceWhenItsOwnerGoes) {
    server.hang("/hang");
    auto doomed = std::make_unique<Owner>();
    http.get(*doomed, server.url("/hang"), keep);
    while (server.requests().empty()) std::this_thread::sleep_for(1ms);
    // This listener destroys the owner in the middle of update. The request after it and the one
    // still hanging belong to the same owner, so neither may call `keep`.
    http.get(*doomed, "", [&](auto&) { doomed.reset(); });
    http.get(*doomed, "", keep);

    const auto start = std::chrono::steady_clock::now();
    http.update();
    // The server never answers the hanging request, so an update that waited for it would run far
    // beyond this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(http.isBusy() || response);
}

} // namespace
} // namespace engine
