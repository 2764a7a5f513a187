#pragma once

#include "zarn/libs/steam/steam_plugin.h"

namespace Pondrel {

/// Achievements, statistics, leaderboards and overlays of the store, callable on any platform:
/// without the plug-in every operation does nothing and answers nothing, or false.
class Steam {
public:
    using Text = SteamPlugin::Text;
    using Listener = SteamPlugin::Listener;

    struct Params {
        /// The store's identifier of the game, which the plug-in is started with.
        std::string appId{};
        /// Gives the plug-in started for the game of that identifier, in a build that has one. It
        /// may throw or give null.
        std::function<std::unique_ptr<SteamPlugin>(const std::string& appId)> loadPlugin{};
    };

    struct Avatar {
        const char* name;
        /// In pixels.
        int size;
    };
    struct AvatarType {
        static constexpr auto Small = Avatar{"smallAvatar", 32};
        static constexpr auto Medium = Avatar{"mediumAvatar", 64};
        static constexpr auto Large = Avatar{"largeAvatar", 184};
    };
    struct StatType {
        static constexpr auto Int = "int";
        static constexpr auto Float = "float";
        static constexpr auto AverageRate = "averageRate";
    };
    struct NotificationPosition {
        static constexpr auto TopLeft = "topLeft";
        static constexpr auto TopRight = "topRight";
        static constexpr auto BottomLeft = "bottomLeft";
        static constexpr auto BottomRight = "bottomRight";
    };
    struct PlayerScope {
        static constexpr auto Global = "Global";
        static constexpr auto GlobalAroundUser = "GlobalAroundUser";
        static constexpr auto FriendsOnly = "FriendsOnly";
    };

    void init() { init(Params{}); }
    void init(const Params& params);
    /// Brings `session` up to date.
    void update();
    const std::optional<SteamPlugin::Session>& session() const { return _session; }

    engine::Json getUserInfo(Text steamId);
    std::optional<SteamPlugin::ImageInfo> getUserImageInfo(Avatar avatar, Text steamId);
    std::optional<double> getUserStatValue(Text statName, Text type, Text userSteamId);
    void setUserStatValues(const std::vector<SteamPlugin::StatValue>& values);
    bool resetUserStats();
    bool resetUserProgress();
    bool requestUserProgress(Text steamId);

    engine::Json getAchievementInfo(Text name, Text steamId);
    std::optional<SteamPlugin::ImageInfo> getAchievementImageInfo(Text name);
    std::vector<std::string> getAchievementNames();
    /// The plug-in cannot be asked this, so the answer is always nothing.
    std::optional<int> getAchievementProgress(Text /*name*/) { return std::nullopt; }
    void setAchievementProgress(Text name, int progress, int maximum);
    bool setAchievementUnlocked(Text name);

    engine::Handle<engine::Shape> newImageRect(const engine::Handle<engine::Group>& parent,
                                               const SteamPlugin::ImageInfo& image,
                                               engine::Size size);
    std::shared_ptr<engine::Texture> newTexture(SteamPlugin::ImageHandle image);

    void setNotificationPosition(Text position);
    bool showUserOverlay(Text steamId, Text overlayName);
    bool showWebOverlay(Text address);
    bool showStoreOverlay(Text appId);
    bool showGameOverlay(Text overlayName);

    void requestSetHighScore(const engine::Owner& owner, Text leaderboard, int value,
                             Listener listener);
    void requestLeaderboardInfo(const engine::Owner& owner, Text leaderboard, Listener listener);
    void requestLeaderboardEntries(const engine::Owner& owner, Text leaderboard, int startIndex,
                                   int endIndex, Text playerScope, Listener listener);
    void requestActivePlayerCount(const engine::Owner& owner, Listener listener);

    void addEventListener(const engine::Owner& owner, Text event, Listener listener);
    bool removeEventListener(const engine::Owner& owner, Text event);

private:
    std::unique_ptr<SteamPlugin> _plugin;
    std::optional<SteamPlugin::Session> _session;
};

Steam& steam();

} // namespace Pondrel
