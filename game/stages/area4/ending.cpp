/*
 * Ties the tape charger's stage name to its script, which plays the game's ending.
 */
#include "game/stages/area4/controlPanels/chargingStation/charging_station.h"
#include "game/stages/area4/scripts.h"

namespace game::area4 {

void addEndingScripts(ScriptRegistry& scripts) {
    scripts.addStage<ChargingStation>("area4-controlPanels-chargingStation");
}

} // namespace game::area4
