/*
 * Converts a game's three texts to and from a JSON record, which nests them under "data" beside a
 * time that is not read back.
 */
#include "zarn/core/exported_game.h"

#include "engine/base/json.h"
#include "engine/time/clock.h"

namespace adventure {

Json ExportedGame::toPayload() const {
    return {{"time", platform().clock().unixTime()},
            {"data", {{"flags", flags}, {"inventory", inventory}, {"settings", settings}}}};
}

std::optional<ExportedGame> ExportedGame::fromPayload(const Json& payload) {
    const Json& data = engine::json::at(payload, "data");
    const auto flags = engine::json::get<std::string>(data, "flags");
    const auto inventory = engine::json::get<std::string>(data, "inventory");
    const auto settings = engine::json::get<std::string>(data, "settings");
    // One absent text refuses the whole record, so an import never gets half a game.
    if (!flags || !inventory || !settings) return std::nullopt;
    return ExportedGame{*flags, *inventory, *settings};
}

} // namespace adventure
