#include "game/stages/area4/scripts.h"

#include "game/stages/area4/alien/jar.h"
#include "game/stages/area4/alien/puzzle/ring_lock.h"
#include "game/stages/area4/lab.h"

namespace game::area4 {

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<Lab>("area4");
    scripts.addStage<Jar>("area4-alien");
    scripts.addStage<RingLock>("area4-alien-puzzle");
}

} // namespace game::area4
