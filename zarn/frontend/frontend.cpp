#include "zarn/frontend/frontend.h"

#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/input/input.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {

void Frontend::toggle(bool) {
    if (_isOpen) {
        _isOpen = false;
        zarn->startGame();
        if (!zarn->theatre().getCurrentStage()) zarn->theatre().loadFirstStage();
        close();
        zarn->dispatch({ZarnEvent::Kind::FrontendClosed});
        return;
    }
    zarn->cinematic().stop({}, true);
    _isOpen = true;
    zarn->theatre().destroyCurrentStage();
    zarn->save();
    zarn->dispatch({ZarnEvent::Kind::FrontendOpened});
}

void Frontend::close(bool keepStageHidden) {
    _isOpen = false;
    Stage* stage = zarn->theatre().getCurrentStage();
    if (stage && !keepStageHidden) stage->show();
    zarn->cinematic().stop({}, true);
    zarn->input().enable();
}

} // namespace adventure
