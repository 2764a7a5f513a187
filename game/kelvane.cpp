#include "game/kelvane.h"

#include "game/scripts/scripts.h"
#include "game/scripts/tube_station.h"
#include "game/stages/area0/scripts.h"
#include "game/stages/area2/scripts.h"
#include "game/stages/frontend/scripts.h"
#include "game/stages/introCutscene/scripts.h"

namespace game {

engine::Application application() {
    return {.appName = "Kelvane",
            .appVersion = "1.0.6",
            .appPackageId = "org.kelvane.Kelvane",
            .mode = "release",
            .build = "2024.3709"};
}

adventure::ScriptRegistry scripts() {
    adventure::ScriptRegistry registry;
    addSharedScripts(registry);
    addTubeStations(registry);
    frontend::addScripts(registry);
    intro::addScripts(registry);
    area0::addScripts(registry);
    area2::addScripts(registry);
    return registry;
}

} // namespace game
