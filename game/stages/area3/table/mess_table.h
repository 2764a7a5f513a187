#pragma once

#include "game/scripts/dictaphone.h"
#include "game/stages/area3/corridor/flags.h"

namespace game::area3 {

/// The dining table, with Lusk's diet sheet, a dictaphone and the monitor that once watched the
/// wardroom from its ceiling.
class MessTable : public StageScript {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3"});
        prop("off").setVisible(hasPickedUp("cctvCamera"));
        prop("perspectiveClue").setVisible(isSet(cameraPlaced));
        script<Dictaphone>().setIndex(6);
        onClick("cctvMonitor", [] { lookAtMonitor(); });
    }

private:
    static void lookAtMonitor() {
        if (isSet(cameraPlaced)) {
            changeStage("area3-table-perspectiveClue");
        } else if (hasPickedUp("cctvCamera")) {
            say("|With the CCTV camera taken down there's nothing on the TV.|");
        } else {
            say("|Isn't the furniture supposed to face the TV not the other way around?|");
        }
    }
};

} // namespace game::area3
