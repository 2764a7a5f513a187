#include "zarn/libs/steam/steam.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "zarn/libs/device/device.h"

namespace Pondrel {
namespace {

using Request = SteamPlugin::LeaderboardRequest;

/// What the plug-in answers, or an empty answer when there is none to ask.
template <typename Result, typename... Parameters, typename... Arguments>
Result ask(const std::unique_ptr<SteamPlugin>& plugin,
           Result (SteamPlugin::*operation)(Parameters...), Arguments&&... arguments) {
    if (!plugin) return Result();
    return (*plugin.*operation)(std::forward<Arguments>(arguments)...);
}

} // namespace

void Steam::init(const Params& params) {
    if (!params.loadPlugin || device().isConsole() || device().isAndroid()) return;
    try {
        _plugin = params.loadPlugin(params.appId);
    } catch (const std::exception& failure) {
        engine::logWarning("The store's plug-in could not be loaded: {}", failure.what());
    }
    update();
}

void Steam::update() {
    if (_plugin) _session = _plugin->session();
}

engine::Json Steam::getUserInfo(Text steamId) {
    return ask(_plugin, &SteamPlugin::getUserInfo, steamId);
}

std::optional<SteamPlugin::ImageInfo> Steam::getUserImageInfo(Avatar avatar, Text steamId) {
    return ask(_plugin, &SteamPlugin::getUserImageInfo, avatar.name, steamId);
}

std::optional<double> Steam::getUserStatValue(Text statName, Text type, Text userSteamId) {
    return ask(_plugin, &SteamPlugin::getUserStatValue,
               SteamPlugin::StatQuery{statName, type, userSteamId});
}

void Steam::setUserStatValues(const std::vector<SteamPlugin::StatValue>& values) {
    ask(_plugin, &SteamPlugin::setUserStatValues, values);
}

bool Steam::resetUserStats() {
    return ask(_plugin, &SteamPlugin::resetUserStats);
}

bool Steam::resetUserProgress() {
    return ask(_plugin, &SteamPlugin::resetUserProgress);
}

bool Steam::requestUserProgress(Text steamId) {
    return ask(_plugin, &SteamPlugin::requestUserProgress, steamId);
}

engine::Json Steam::getAchievementInfo(Text name, Text steamId) {
    return ask(_plugin, &SteamPlugin::getAchievementInfo, name, steamId);
}

std::optional<SteamPlugin::ImageInfo> Steam::getAchievementImageInfo(Text name) {
    return ask(_plugin, &SteamPlugin::getAchievementImageInfo, name);
}

std::vector<std::string> Steam::getAchievementNames() {
    return ask(_plugin, &SteamPlugin::getAchievementNames);
}

void Steam::setAchievementProgress(Text name, int progress, int maximum) {
    ask(_plugin, &SteamPlugin::setAchievementProgress, name, progress, maximum);
}

bool Steam::setAchievementUnlocked(Text name) {
    return ask(_plugin, &SteamPlugin::setAchievementUnlocked, name);
}

engine::Handle<engine::Shape> Steam::newImageRect(const engine::Handle<engine::Group>& parent,
                                                  const SteamPlugin::ImageInfo& image,
                                                  engine::Size size) {
    return ask(_plugin, &SteamPlugin::newImageRect, parent, image.imageHandle, size);
}

std::shared_ptr<engine::Texture> Steam::newTexture(SteamPlugin::ImageHandle image) {
    return ask(_plugin, &SteamPlugin::newTexture, image);
}

void Steam::setNotificationPosition(Text position) {
    ask(_plugin, &SteamPlugin::setNotificationPosition, position);
}

bool Steam::showUserOverlay(Text steamId, Text overlayName) {
    return ask(_plugin, &SteamPlugin::showUserOverlay, steamId, overlayName);
}

bool Steam::showWebOverlay(Text address) {
    return ask(_plugin, &SteamPlugin::showWebOverlay, address);
}

bool Steam::showStoreOverlay(Text appId) {
    return ask(_plugin, &SteamPlugin::showStoreOverlay, appId);
}

bool Steam::showGameOverlay(Text overlayName) {
    return ask(_plugin, &SteamPlugin::showGameOverlay, overlayName);
}

void Steam::requestSetHighScore(const engine::Owner& owner, Text leaderboard, int value,
                                Listener listener) {
    ask(_plugin, &SteamPlugin::requestSetHighScore,
        Request{.leaderboardName = leaderboard,
                .value = value,
                .listener = owner.guard(std::move(listener))});
}

void Steam::requestLeaderboardInfo(const engine::Owner& owner, Text leaderboard,
                                   Listener listener) {
    ask(_plugin, &SteamPlugin::requestLeaderboardInfo,
        Request{.leaderboardName = leaderboard, .listener = owner.guard(std::move(listener))});
}

void Steam::requestLeaderboardEntries(const engine::Owner& owner, Text leaderboard, int startIndex,
                                      int endIndex, Text playerScope, Listener listener) {
    ask(_plugin, &SteamPlugin::requestLeaderboardEntries,
        Request{.leaderboardName = leaderboard,
                .playerScope = playerScope,
                .startIndex = startIndex,
                .endIndex = endIndex,
                .listener = owner.guard(std::move(listener))});
}

void Steam::requestActivePlayerCount(const engine::Owner& owner, Listener listener) {
    ask(_plugin, &SteamPlugin::requestActivePlayerCount, owner.guard(std::move(listener)));
}

void Steam::addEventListener(const engine::Owner& owner, Text event, Listener listener) {
    ask(_plugin, &SteamPlugin::addEventListener, owner, event, owner.guard(std::move(listener)));
}

bool Steam::removeEventListener(const engine::Owner& owner, Text event) {
    return ask(_plugin, &SteamPlugin::removeEventListener, owner, event);
}

} // namespace Pondrel
