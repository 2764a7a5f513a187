/*
 * Ties five area5 stage names to the classes that script them; the names are the same strings that
 * the scripts' own BackTo and leaveChapter calls use.
 */
#include "game/stages/area5/scripts.h"

#include "game/stages/area5/main_room.h"
#include "game/stages/area5/passage.h"
#include "game/stages/area5/ship_entrance.h"

namespace game::area5 {

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<DomeOutside>("area5-inWater-shipEntrance");
    scripts.addStage<TopOfSteps>("area5-shipEntrance-topOfSteps");
    scripts.addStage<ShipEntrance>("area5-shipEntrance");
    scripts.addStage<MainRoom>("area5-mainRoom");
    scripts.addStage<Torch>("area5-mainRoom-torch");
}

} // namespace game::area5
