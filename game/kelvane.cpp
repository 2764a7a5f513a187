/*
 * Supplies the two things that set this game apart for the engine: its identity and its table of
 * scripts. Both are built afresh on each call and returned by value, so a caller's changes touch
 * no shared state.
 */
#include "game/kelvane.h"

#include "game/scripts/scripts.h"
#include "game/scripts/tube_station.h"
#include "game/stages/area0/scripts.h"
#include "game/stages/area1/corridor/scripts.h"
#include "game/stages/area1/scripts.h"
#include "game/stages/area2/scripts.h"
#include "game/stages/area3/scripts.h"
#include "game/stages/area4/scripts.h"
#include "game/stages/area5/scripts.h"
#include "game/stages/credits/scripts.h"
#include "game/stages/frontend/scripts.h"
#include "game/stages/introCutscene/scripts.h"

namespace game {
namespace {

/// Kelvane's number at the store. Its plug-in starts the player's session under it.
constexpr auto storeAppId = "3412870";

} // namespace

engine::Application application() {
    return {.appName = "Kelvane",
            .appVersion = "1.0.6",
            .appPackageId = "org.kelvane.Kelvane",
            .mode = "release",
            .build = "2024.3709",
            .steamAppId = storeAppId};
}

// One registry is passed by reference through every add function in turn. A new group of scripts
// needs its own call here, or its scripts will be missing from the result.
adventure::ScriptRegistry scripts() {
    adventure::ScriptRegistry registry;
    addSharedScripts(registry);
    addTubeStations(registry);
    frontend::addScripts(registry);
    intro::addScripts(registry);
    area0::addScripts(registry);
    area1::addScripts(registry);
    area2::addScripts(registry);
    area3::addScripts(registry);
    // The corridor has a header and an add function of its own, so area1::addScripts() above does
    // not stand in for this call.
    area1::addCorridorScripts(registry);
    area4::addScripts(registry);
    // The ending.
    area4::addEndingScripts(registry);
    area5::addScripts(registry);
    credits::addScripts(registry);
    return registry;
}

} // namespace game
