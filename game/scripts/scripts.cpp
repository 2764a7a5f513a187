/*
 * Registers the shared script classes, each under the name given beside it.
 */
#include "game/scripts/scripts.h"

#include "game/scripts/capsule.h"
#include "game/scripts/close_up.h"
#include "game/scripts/control_panel_beeps.h"
#include "game/scripts/dictaphone.h"
#include "game/scripts/diving_suit.h"
#include "game/scripts/red_alarm.h"
#include "game/scripts/shark.h"
#include "game/scripts/tamsel.h"
#include "game/scripts/wires.h"

namespace game {

// The names are plain strings, so the compiler cannot tell when one is misspelt. A new shared
// script needs its include above and its own line here.
void addSharedScripts(ScriptRegistry& scripts) {
    scripts.addShared<Capsule>("capsule");
    scripts.addShared<CloseUp>("closeUp");
    scripts.addShared<ControlPanelBeeps>("controlPanelBeeps");
    scripts.addShared<Dictaphone>("dictaphone");
    scripts.addShared<DivingSuit>("divingSuit");
    scripts.addShared<RedAlarm>("redAlarm");
    scripts.addShared<Shark>("shark");
    scripts.addShared<Tamsel>("tamsel");
    scripts.addShared<Wires>("wires");
}

} // namespace game
