#pragma once

#include "game/stages/area3/poolTable/puzzle/flags.h"

namespace game::area3 {

/// The pool table, with the mahogany box on it, open once its four faces are right.
class PoolTable : public StageScript {
public:
    void onBuild() override {
        enterArea("area3", BackTo{"area3"});
        prop("boxOpen").setVisible(isSet(allSequencesCorrect));
    }
};

} // namespace game::area3
