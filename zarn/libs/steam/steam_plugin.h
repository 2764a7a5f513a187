/*
 * Describes the boundary between the game and a store plug-in as plain records and pure virtual
 * calls, with no behaviour of its own. Queries hand back their answer directly, while the
 * leaderboard and player-count requests return nothing and carry a listener instead. Images travel
 * as numeric handles, which `newImageRect` and `newTexture` turn into things that can be drawn.
 */
#pragma once

#include "engine/base/json_fwd.h"
#include "engine/display/group.h"
#include "engine/display/shape.h"

#include <cstdint>

namespace Pondrel {

/// What the game needs of the store's plug-in. Records and events are in the plug-in's own form.
/// A build for the store implements this and hands it to Steam's `init`.
class SteamPlugin {
public:
    using Text = const std::string&;
    using ImageHandle = std::int64_t;
    using Listener = std::function<void(const engine::Json& event)>;

    // A snapshot held by value: a copy kept by a caller does not follow later changes, so
    // `session()` has to be asked again.
    struct Session {
        std::string appId{};
        std::string appOwnerSteamId{};
        std::string userSteamId{};
        bool isLoggedOn = false;
        bool canShowOverlay = false;
    };
    struct ImageInfo {
        ImageHandle imageHandle = 0;
        engine::Size pixelSize{};
    };
    struct StatQuery {
        std::string statName{};
        std::string type{};
        std::string userSteamId{};
    };
    struct StatValue {
        std::string statName{};
        std::string type{};
        // A double whatever `type` says, so whole numbers are exact only up to 2^53.
        double value = 0;
    };
    // Shared by three requests. Fields that do not concern a request keep their defaults, so an
    // index of 0 does not show whether it was set.
    struct LeaderboardRequest {
        std::string leaderboardName{};
        /// For a new high score.
        int value = 0;
        /// For a range of entries.
        std::string playerScope{};
        int startIndex = 0;
        int endIndex = 0;
        Listener listener{};
    };

    // Virtual because Steam deletes the plug-in through a pointer to this base; otherwise that
    // deletion would be undefined behaviour.
    virtual ~SteamPlugin() = default;

    virtual Session session() const = 0;

    virtual engine::Json getUserInfo(Text steamId) = 0;
    virtual std::optional<ImageInfo> getUserImageInfo(Text avatarType, Text steamId) = 0;
    // The optional keeps a statistic whose value is 0 apart from one that has no answer.
    virtual std::optional<double> getUserStatValue(const StatQuery& query) = 0;
    virtual void setUserStatValues(const std::vector<StatValue>& values) = 0;
    virtual bool resetUserStats() = 0;
    virtual bool resetUserProgress() = 0;
    virtual bool requestUserProgress(Text steamId) = 0;

    virtual engine::Json getAchievementInfo(Text name, Text steamId) = 0;
    virtual std::optional<ImageInfo> getAchievementImageInfo(Text name) = 0;
    virtual std::vector<std::string> getAchievementNames() = 0;
    virtual void setAchievementProgress(Text name, int progress, int maximum) = 0;
    virtual bool setAchievementUnlocked(Text name) = 0;

    virtual engine::Handle<engine::Shape> newImageRect(const engine::Handle<engine::Group>& parent,
                                                       ImageHandle image, engine::Size size) = 0;
    virtual std::shared_ptr<engine::Texture> newTexture(ImageHandle image) = 0;

    virtual void setNotificationPosition(Text position) = 0;
    virtual bool showUserOverlay(Text steamId, Text overlayName) = 0;
    virtual bool showWebOverlay(Text address) = 0;
    virtual bool showStoreOverlay(Text appId) = 0;
    virtual bool showGameOverlay(Text overlayName) = 0;

    virtual void requestSetHighScore(LeaderboardRequest request) = 0;
    virtual void requestLeaderboardInfo(LeaderboardRequest request) = 0;
    virtual void requestLeaderboardEntries(LeaderboardRequest request) = 0;
    virtual void requestActivePlayerCount(Listener listener) = 0;

    /// A listener is known by its owner.
    virtual void addEventListener(const engine::Owner& owner, Text event, Listener listener) = 0;
    // Takes no listener, as two `std::function` objects cannot be compared; owner and event are
    // all there is to find it by.
    virtual bool removeEventListener(const engine::Owner& owner, Text event) = 0;
};

} // namespace Pondrel
