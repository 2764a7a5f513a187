/*
 * Registers Roll as the script of the stage named credits.
 */
#include "game/stages/credits/scripts.h"

#include "game/stages/credits/roll.h"

namespace game::credits {

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<Roll>("credits");
}

} // namespace game::credits
