/*
 * Ties the stage scripts of this area to the stage names they serve. addScripts() hands the
 * registry a type and a name for each stage, and the two are paired by nothing but these lines.
 */
#include "game/stages/area1/scripts.h"

#include "game/stages/area1/computerTable/book/dive_log.h"
#include "game/stages/area1/computerTable/computer/computer.h"
#include "game/stages/area1/computerTable/desk.h"
#include "game/stages/area1/computerTable/paperClue/printout.h"
#include "game/stages/area1/floorHatch/keypad/keypad.h"
#include "game/stages/area1/floorHatch/open/open_hatch.h"
#include "game/stages/area1/operations.h"
#include "game/stages/area1/punchMachine/punch_machine.h"
#include "game/stages/area1/sliderPuzzle/chart_box.h"

namespace game::area1 {

// The names are plain strings that the compiler can't check. PunchMachine, for one, goes under
// "area1-punchMachine", the same text that its flags use as their group.
void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<Operations>("area1");
    scripts.addStage<Desk>("area1-computerTable");
    scripts.addStage<Computer>("area1-computerTable-computer");
    scripts.addStage<Printout>("area1-computerTable-paperClue");
    scripts.addStage<DiveLog>("area1-computerTable-book");
    scripts.addStage<PunchMachine>("area1-punchMachine");
    scripts.addStage<ChartBox>("area1-sliderPuzzle");
    scripts.addStage<HatchKeypad>("area1-floorHatch-keypad");
    scripts.addStage<OpenHatch>("area1-floorHatch-open");
}

} // namespace game::area1
