#pragma once

#include "zarn/types.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace adventure {

/// What the framework needs of the analytics service's own library.
class AnalyticsPlugin {
public:
    struct Options {
        std::string appID{};
        std::string devKey{};
        bool enableDebugLogging = false;
        bool hasUserConsent = false;
    };
    using Parameters = std::map<std::string, std::string>;

    virtual ~AnalyticsPlugin() = default;
    virtual void init(const Options& options, Callback onInitialised) = 0;
    virtual std::string userID() const = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

/// Starts the analytics plug-in when the game's configuration asks for it and the build has one.
class Analytics {
public:
    /// Gives the plug-in, or null when it cannot be loaded.
    using Loader = std::function<std::unique_ptr<AnalyticsPlugin>()>;

    void postInit(const Loader& loadPlugin = {});
    /// Does nothing unless the plug-in runs.
    void logEvent(const std::string& name, AnalyticsPlugin::Parameters parameters = {});

private:
    std::unique_ptr<AnalyticsPlugin> _plugin;
    std::optional<std::string> _userID;
    Owner _owner;
};

} // namespace adventure
