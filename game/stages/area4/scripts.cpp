#include "game/stages/area4/scripts.h"

#include "game/stages/area4/airlock/airlock.h"
#include "game/stages/area4/alien/jar.h"
#include "game/stages/area4/alien/puzzle/ring_lock.h"
#include "game/stages/area4/controlPanels/control_panels.h"
#include "game/stages/area4/controlPanels/radar/radar.h"
#include "game/stages/area4/door/inner_door.h"
#include "game/stages/area4/lab.h"
#include "game/stages/area4/wirePuzzle/wire_puzzle.h"

namespace game::area4 {

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<Lab>("area4");
    scripts.addStage<Jar>("area4-alien");
    scripts.addStage<RingLock>("area4-alien-puzzle");

    scripts.addStage<ControlPanels>("area4-controlPanels");
    scripts.addStage<Radar>("area4-controlPanels-radar");
    scripts.addStage<WirePuzzle>("area4-wirePuzzle");
    scripts.addStage<InnerDoor>("area4-door");
    scripts.addStage<Airlock>("area4-airlock");
}

} // namespace game::area4
