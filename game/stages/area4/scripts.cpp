#include "game/stages/area4/scripts.h"

#include "game/stages/area4/lab.h"

namespace game::area4 {

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<Lab>("area4");
}

} // namespace game::area4
