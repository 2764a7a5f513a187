/*
 * Ties each script class of the area to the name of the stage or view it runs in. The scripts move
 * between these stages by the same names, as WirePuzzle does with "area4-door", so a name changed
 * here must change in those calls and in the stage data too.
 */
#include "game/stages/area4/scripts.h"

#include "game/stages/area4/airlock/airlock.h"
#include "game/stages/area4/alien/jar.h"
#include "game/stages/area4/alien/puzzle/ring_lock.h"
#include "game/stages/area4/controlPanels/control_panels.h"
#include "game/stages/area4/controlPanels/radar/radar.h"
#include "game/stages/area4/crosswordPuzzle/crossword/crossword.h"
#include "game/stages/area4/crosswordPuzzle/questionPanel/question_panel.h"
#include "game/stages/area4/door/inner_door.h"
#include "game/stages/area4/floorHatch/floor_hatch.h"
#include "game/stages/area4/lab.h"
#include "game/stages/area4/letterPuzzle/cabinet.h"
#include "game/stages/area4/letterPuzzle/cabinet_in_view.h"
#include "game/stages/area4/letterPuzzle/puzzle/spinners.h"
#include "game/stages/area4/sliderPuzzle/sea_chest.h"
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
    scripts.addStage<Crossword>("area4-crosswordPuzzle-crossword");
    scripts.addStage<QuestionPanel>("area4-crosswordPuzzle-questionPanel");
    scripts.addStage<FloorHatch>("area4-floorHatch");
    // Spinners changes to this stage once solved, and Cabinet takes cabinetJustUnlocked there to
    // play the opening.
    scripts.addStage<Cabinet>("area4-letterPuzzle");
    scripts.addStage<Spinners>("area4-letterPuzzle-puzzle");
    // The jar's view and station G's look on the cabinet too, and show it as its lock left it.
    scripts.add<CabinetInView>("game.stages.area4.alien.cabinet");
    // One class serves both views, since it keeps no state and only reads cabinetUnlocked.
    scripts.add<CabinetInView>("game.stages.area4.tube.cabinet");
    // Lab sends a click here only until boxOpen is set; after that it goes to
    // "area4-sliderPuzzle-open".
    scripts.addStage<SeaChest>("area4-sliderPuzzle");
}

} // namespace game::area4
