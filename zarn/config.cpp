/*
 * Builds the path from a bare name: "cinematic" reads "game/config/cinematic.cfg" as JSON.
 */
#include "zarn/config.h"

#include "engine/files/files.h"

namespace adventure {

Json readConfig(std::string_view name) {
    const std::string path = "game/config/" + std::string(name) + ".cfg";
    return Pondrel::files().readJson(path).value_or(Json::object());
}

} // namespace adventure
