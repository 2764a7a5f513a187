/*
 * Starts the analytics plug-in if the configuration enables it and a loader yields one, and passes
 * events on with a user ID.
 */
#include "zarn/analytics.h"

#include "zarn/config.h"

namespace adventure {

void Analytics::postInit(const Loader& loadPlugin) {
    namespace json = engine::json;
    const Json config = json::at(readConfig("analytics"), "appsflyer");
    if (!json::get<bool>(config, "enabled").value_or(false)) return;
    if (loadPlugin) _plugin = loadPlugin();
    if (!_plugin) return;

    AnalyticsPlugin::Options options;
    json::read(config, "appID", options.appID);
    json::read(config, "devKey", options.devKey);
    json::read(config, "enableDebugLogging", options.enableDebugLogging);
    json::read(config, "hasUserConsent", options.hasUserConsent);
    _plugin->init(options, _owner.guard([this] { _userID = _plugin->userID(); }));
}

void Analytics::logEvent(const std::string& name, AnalyticsPlugin::Parameters parameters) {
    if (!_plugin) return;
    // Replaces any userID the caller gave; until initialisation has stored one, the plug-in is
    // asked each time.
    parameters["userID"] = _userID ? *_userID : _plugin->userID();
    _plugin->logEvent(name, parameters);
}

} // namespace adventure
