/*
 * Ties the name of each corridor stage to the class that runs it. The same strings appear in the
 * changeStage, BackTo and cameFrom calls of those classes, so a name changed here must change
 * there too.
 */
#include "game/stages/area1/corridor/scripts.h"

#include "game/stages/area1/corridor/corridor.h"
#include "game/stages/area1/corridor/gridPuzzle/grid_puzzle.h"
#include "game/stages/area1/corridor/keyBox/key_box.h"
#include "game/stages/area1/corridor/keyBox/locked/locked.h"
#include "game/stages/area1/corridor/keypad/keypad.h"
#include "game/stages/area1/corridor/window/window.h"

namespace game::area1 {

void addCorridorScripts(ScriptRegistry& scripts) {
    scripts.addStage<Corridor>("area1-corridor");
    scripts.addStage<CorridorReverse>("area1-corridorReverse");
    scripts.addStage<CardWindow>("area1-corridor-window");
    // Needs only the way back to the corridor, so the general close-up serves.
    scripts.addStage<CorridorWallCloseUp>("area1-corridor-dictaphone3");
    scripts.addStage<RuneKeypad>("area1-corridor-keypad");
    // The key box and the stores panel have two stages each, and CorridorWalls picks one by
    // chainRemoved or gridUnlocked.
    scripts.addStage<LockedKeyBox>("area1-corridor-keyBox-locked");
    scripts.addStage<KeyBox>("area1-corridor-keyBox");
    scripts.addStage<GridPuzzle>("area1-corridor-gridPuzzle");
    scripts.addStage<OpenGridPuzzle>("area1-corridor-gridPuzzle-open");
}

} // namespace game::area1
