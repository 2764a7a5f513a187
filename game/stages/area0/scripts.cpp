/*
 * Ties each stage script of the area to its stage's name; the opening goes in through add instead,
 * under a dotted name of its own.
 */
#include "game/stages/area0/scripts.h"

#include "game/stages/area0/abcPuzzle/terminal.h"
#include "game/stages/area0/book/book.h"
#include "game/stages/area0/levers/levers.h"
#include "game/stages/area0/lobby.h"
#include "game/stages/area0/opening.h"

namespace game::area0 {

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<Lobby>("area0");
    scripts.add<Opening>("game.stages.area0.opening");
    scripts.addStage<Terminal>("area0-abcPuzzle");
    scripts.addStage<Book>("area0-book");
    scripts.addStage<Levers>("area0-levers");
}

} // namespace game::area0
