/*
 * Binds the area's stage ids to the script classes that run them. The ids must match, letter for
 * letter, those that the scripts pass to changeStage, BackTo and leaveFor, since these strings are
 * the link between one stage and the next.
 */
#include "game/stages/area3/scripts.h"

#include "game/stages/area3/arcadeCabinet/cabinet.h"
#include "game/stages/area3/arcadeCabinet/screen/brick_breaker.h"
#include "game/stages/area3/corridor/bedroom/bunk_room.h"
#include "game/stages/area3/corridor/bedroom/zodiacPuzzle/zodiac.h"
#include "game/stages/area3/corridor/cogPuzzle/cogs.h"
#include "game/stages/area3/corridor/corridor.h"
#include "game/stages/area3/corridor/cryptexLock/cryptex.h"
#include "game/stages/area3/corridor/perspectivePuzzle/alcove.h"
#include "game/stages/area3/kitchen/cupboard/cupboard.h"
#include "game/stages/area3/kitchen/galley.h"
#include "game/stages/area3/poolTable/pool_table.h"
#include "game/stages/area3/poolTable/puzzle/box.h"
#include "game/stages/area3/poolTable/puzzle/box_face.h"
#include "game/stages/area3/quarters.h"
#include "game/stages/area3/table/mess_table.h"

namespace game::area3 {

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<Quarters>("area3");
    scripts.addStage<ArcadeCabinet>("area3-arcadeCabinet");
    scripts.addStage<BrickBreaker>("area3-arcadeCabinet-screen");
    scripts.addStage<PoolTable>("area3-poolTable");
    scripts.addStage<PoolBox>("area3-poolTable-puzzle");
    // The table supplies both the id, such as "area3-poolTable-puzzle-top", and the name from
    // which PoolBoxFace looks up its face. A name that is not in the table would quietly give the
    // top face.
    for (const BoxFace& face : boxFaces) {
        scripts.addStage<PoolBoxFace>("area3-poolTable-puzzle-" + std::string(face.name),
                                      face.name);
    }
    scripts.addStage<MessTable>("area3-table");
    scripts.addStage<Galley>("area3-kitchen");
    scripts.addStage<Cupboard>("area3-kitchen-cupboard");
    scripts.addStage<QuartersCorridor>("area3-corridor");
    scripts.addStage<Cryptex>("area3-corridor-cryptexLock");
    scripts.addStage<CogLock>("area3-corridor-cogPuzzle");
    scripts.addStage<Alcove>("area3-corridor-perspectivePuzzle");
    // Serves the gap while its bracket is empty; with the camera up, Alcove leads to the id ending
    // in "-higher-camera" instead.
    scripts.addStage<CameraGap>("area3-corridor-perspectivePuzzle-higher");
    scripts.addStage<BunkRoom>("area3-corridor-bedroom");
    scripts.addStage<Zodiac>("area3-corridor-bedroom-zodiacPuzzle");
}

} // namespace game::area3
