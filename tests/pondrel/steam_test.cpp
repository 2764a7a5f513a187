/*
 * Checks that steam() forwards calls to a plug-in when one can be loaded and gives empty answers
 * when none can. The loader is handed to init, which lets the tests supply FakePlugin, with its
 * fixed answers and its record of what it was asked. The session is a snapshot that changes with
 * update(). Listeners are tied to an Owner and fall silent when it ends.
 */
#include "zarn/libs/steam/steam.h"

#include "engine/base/json.h"
#include "tests/support/test_services.h"

#include <gmock/gmock.h>

namespace Pondrel {
namespace {

using engine::Json;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

/// Keeps what it was last asked, and agrees to everything.
struct FakePlugin : SteamPlugin {
    // Built afresh from the fields below, so a test can log the user on by setting isLoggedOn.
    Session session() const override { return {.appId = appId, .isLoggedOn = isLoggedOn}; }
    Json getUserInfo(Text steamId) override { return {{"id", steamId}}; }
    std::optional<ImageInfo> getUserImageInfo(Text avatarType, Text) override {
        // Two different handles show whether AvatarType::Large arrived as "largeAvatar": 3 if it
        // did, 1 if not.
        return ImageInfo{.imageHandle = avatarType == "largeAvatar" ? 3 : 1};
    }
    std::optional<double> getUserStatValue(const StatQuery& asked) override {
        query = asked;
        return 7;
    }
    void setUserStatValues(const std::vector<StatValue>&) override {}
    bool resetUserStats() override { return true; }
    bool resetUserProgress() override { return true; }
    bool requestUserProgress(Text) override { return true; }
    Json getAchievementInfo(Text, Text) override { return {}; }
    std::optional<ImageInfo> getAchievementImageInfo(Text) override { return {}; }
    std::vector<std::string> getAchievementNames() override { return {"escaped"}; }
    void setAchievementProgress(Text, int, int) override {}
    bool setAchievementUnlocked(Text) override { return true; }
    engine::Handle<engine::Shape> newImageRect(const engine::Handle<engine::Group>&, ImageHandle,
                                               engine::Size) override {
        return {};
    }
    std::shared_ptr<engine::Texture> newTexture(ImageHandle) override { return {}; }
    void setNotificationPosition(Text) override {}
    bool showUserOverlay(Text, Text) override { return true; }
    bool showWebOverlay(Text) override { return true; }
    bool showStoreOverlay(Text) override { return true; }
    bool showGameOverlay(Text) override { return true; }
    void requestSetHighScore(LeaderboardRequest asked) override { request = asked; }
    void requestLeaderboardInfo(LeaderboardRequest asked) override { request = asked; }
    void requestLeaderboardEntries(LeaderboardRequest asked) override { request = asked; }
    void requestActivePlayerCount(Listener) override {}
    void addEventListener(const engine::Owner&, Text, Listener) override {}
    bool removeEventListener(const engine::Owner&, Text) override { return true; }

    std::string appId;
    bool isLoggedOn = false;
    StatQuery query;
    // The three leaderboard requests overwrite this same record, so read it before making the next
    // one. It keeps the listener too, which lets a test play the plug-in's answer by calling it.
    LeaderboardRequest request;
};

class SteamTest : public ::testing::Test, public test::TestServices {
protected:
    void start() {
        steam().init({.appId = "1234", .loadPlugin = [this](const std::string& appId) {
                          auto made = std::make_unique<FakePlugin>();
                          made->appId = appId;
                          // Taken before the return gives ownership away, so the pointer must not
                          // be used once steam() has let go of the plug-in.
                          plugin = made.get();
                          return made;
                      }});
    }

    // Remains null if the loader never runs, which is how a test can tell that init didn't try to
    // load anything.
    FakePlugin* plugin = nullptr;
};

TEST_F(SteamTest, WithoutThePluginNothingHappens) {
    // A loader that throws stands for an absent plug-in. The exception must not leave init, and
    // the calls after it answer with an empty session, false and null.
    steam().init({.loadPlugin = [](const std::string&) -> std::unique_ptr<SteamPlugin> {
        throw std::runtime_error("absent");
    }});
    EXPECT_FALSE(steam().session());
    EXPECT_FALSE(steam().setAchievementUnlocked("escaped"));
    EXPECT_TRUE(steam().getUserInfo("1").is_null());

    for (const char* name : {"console", "android"}) {
        restartAs(name);
        start();
        // start() would have set the pointer had init called the loader on this device.
        EXPECT_EQ(plugin, nullptr) << name;
    }
}

TEST_F(SteamTest, WithItCallsAreForwarded) {
    start();
    EXPECT_EQ(steam().session()->appId, "1234") << "the plug-in is started for the game";
    // The plug-in changes without steam() being told, so the session still says false until
    // update() asks again.
    plugin->isLoggedOn = true;
    EXPECT_FALSE(steam().session()->isLoggedOn);
    steam().update();
    EXPECT_TRUE(steam().session()->isLoggedOn);

    EXPECT_THAT(steam().getAchievementNames(), ElementsAre("escaped"));
    EXPECT_EQ(steam().getUserImageInfo(Steam::AvatarType::Large, "1")->imageHandle, 3);
    EXPECT_EQ(steam().getUserStatValue("photos", Steam::StatType::Int, "1"), 7);
    // The enumerator StatType::Int reaches the plug-in as the text "int".
    EXPECT_THAT(plugin->query, FieldsAre("photos", "int", "1"));

    engine::Owner owner;
    int answers = 0;
    steam().requestLeaderboardEntries(owner, "bricks", 2, 9, Steam::PlayerScope::FriendsOnly,
                                      [&](const Json&) { ++answers; });
    // The bounds 2 and 9 pass through unchanged and the scope becomes text; 0 is a field this call
    // gives no value for. The listener can't be compared, so it matches anything.
    EXPECT_THAT(plugin->request, FieldsAre("bricks", 0, "FriendsOnly", 2, 9, ::testing::_));
    plugin->request.listener({});
    // An answer may come after its owner has ended. The second call of the listener must then do
    // nothing, which leaves the count at 1.
    owner.end();
    plugin->request.listener({});
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace Pondrel
