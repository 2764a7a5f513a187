/*
 * Uploads a game record to a test server and downloads it again, checking the requests sent, the
 * answers the caller hears and the temporary files left over. Most of it runs through one helper,
 * which gathers the answers of both transfers into a list, where null stands for failure. Answers
 * come through callbacks tied to an owner, after finishRequests and the ticks that follow it.
 */
#include "zarn/libs/cloud/cloud.h"

#include "engine/base/json.h"
#include "tests/pondrel/web_test.h"
#include "zarn/libs/web/endpoints.h"

namespace Pondrel {
namespace {

using engine::Json;
using engine::Root;
using ::testing::ElementsAre;

class CloudTest : public test::WebTest {
protected:
    /// Every answer to one upload and one download.
    std::vector<Json> transferBothWays() {
        std::vector<Json> answers;
        cloud().upload(owner, game,
                       [&](const auto& id) { answers.push_back(id ? Json(*id) : Json()); });
        // Nothing may be answered from inside the call itself.
        EXPECT_THAT(answers, ElementsAre());
        finishRequests();
        // Two more ticks, so that a second answer to the same request would show up in the list.
        tick(2);
        // Spaces and line breaks are taken out of the id and the ampersand is escaped, so the
        // server sees Ab%261.
        cloud().download(owner, " A b&\n1 ",
                         [&](const Json& record) { answers.push_back(record); });
        finishRequests();
        tick(2);
        EXPECT_FALSE(cloud().isBusy());
        return answers;
    }

    const Json game{{"time", 5}, {"data", {{"flags", "e30="}}}};
};

TEST_F(CloudTest, AGameGoesUpAndComesBackByItsId) {
    // The line break after the id is not part of the answer that the caller gets.
    server.answer("/up", "K7-Q2\n");
    server.answer("/down", game.dump());
    resources.write("game/config/endpoints.cfg",
                    Json{{"upload", server.url("/up")}, {"download", server.url("/down")}}.dump());
    const auto endpoints = Endpoints::read();
    cloud().init({.apiUrl = {endpoints.upload, endpoints.download}});

    EXPECT_THAT(transferBothWays(), ElementsAre(Json("K7-Q2"), game));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].body, game.dump());
    EXPECT_EQ(requests[1].target, "/down?id=Ab%261");
    EXPECT_THAT(namesWith(".cloud", Root::Temporary), ElementsAre());
}

TEST_F(CloudTest, EveryFailureIsAnsweredOnceWithNothing) {
    const auto ways = troubles("K7Q2");
    for (const auto& [url, timeout] : ways) {
        cloud().init({.apiUrl = {url, url}, .timeout = timeout});
        EXPECT_THAT(transferBothWays(), ElementsAre(Json(), Json())) << url;
    }
    // A failed round leaves one temporary file behind, whereas a successful one leaves none.
    EXPECT_EQ(namesWith(".cloud", Root::Temporary).size(), ways.size());
}

TEST_F(CloudTest, AsShippedThereIsNowhereToSendAnything) {
    // An unreadable file yields a word in its place, so the loop still has something to fail on.
    for (const auto& address : files().readJson("game/config/endpoints.cfg").value_or("absent")) {
        EXPECT_EQ(address, "");
    }
    EXPECT_THAT(transferBothWays(), ElementsAre(Json(), Json()));
}

TEST_F(CloudTest, ProgressIsToldButACallerThatHasGoneHearsNothing) {
    server.answer("/up", "K7Q2");
    cloud().init({.apiUrl = {.upload = server.url("/up")}});
    std::size_t sent = 0;
    cloud().upload(
        owner, game, [](const auto&) {}, [&](std::size_t bytes) { sent = bytes; });
    // This owner is a temporary that ends with the statement, before the request finishes, so
    // neither callback may run.
    cloud().upload(
        engine::Owner(), game, [](const auto&) { FAIL(); }, [](std::size_t) { FAIL(); });
    finishRequests();
    EXPECT_EQ(sent, game.dump().size());
    EXPECT_FALSE(cloud().isBusy());
}

} // namespace
} // namespace Pondrel
