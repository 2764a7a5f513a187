#pragma once

#include "zarn/libs/steam/steam_plugin.h"

namespace Pondrel {

/// Achievements, statistics, leaderboards and overlays of the store, callable on any platform.
class Steam {
public:
    struct Params {
        /// Gives the plug-in, in a build that has one. It may throw or give null.
        std::function<std::unique_ptr<SteamPlugin>()> loadPlugin{};
    };

    void init() { init(Params{}); }
    void init(const Params& params);
};

Steam& steam();

} // namespace Pondrel
