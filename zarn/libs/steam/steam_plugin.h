#pragma once

#include "engine/base/json_fwd.h"
#include "engine/display/group.h"

#include <cstdint>

namespace Pondrel {

/// What the game needs of the store's plug-in. Records and events are in the plug-in's own form.
/// Every operation here does nothing and answers nothing, which is how the game behaves without a
/// plug-in; a build for the store overrides them.
class SteamPlugin {
public:
    using Text = const std::string&;
    using ImageHandle = std::int64_t;
    using Listener = std::function<void(const engine::Json& event)>;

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
        double value = 0;
    };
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

    virtual ~SteamPlugin() = default;
};

} // namespace Pondrel
