/*
 * Keeps track of the one primary prop under the pointer and tells props and scripts about it on
 * each pass. Stages are visited from the bottom up, but the props of each from the end of the list
 * back.
 */
#include "zarn/theatre/highlighter.h"

#include "zarn/flyers/flyers.h"
#include "zarn/hud/hud.h"
#include "zarn/stage/stage_script.h"

namespace adventure {

Prop* Highlighter::primary() {
    const bool isInPlay = _primary && _primary->getStage()->isInPlay();
    // A held prop stays primary even when hidden or disabled, but not once its stage is out of
    // play.
    if (!isInPlay || !(_isHeld || isInteractive(*_primary))) clear();
    return _primary ? &*_primary : nullptr;
}

void Highlighter::clear() {
    _isHeld = false;
    // `_primary` is emptied first, so anything that `unhighlight` sets off finds no primary.
    if (const Handle<Prop> prop = std::exchange(_primary, {})) prop->unhighlight();
}

bool Highlighter::isUnderDocument(Point point) const {
    const Stage* current = _stages.current();
    return zarn->flyers().covers(point) && !(current && current->getFocus());
}

void Highlighter::pass(Point point) {
    const bool canHit = !zarn->hud().previousStageZone().contains(point) && !isUnderDocument(point);
    if (Stage* window = _stages.modalWindow()) return passOver(*window, point, canHit);
    // Upwards, so that the topmost stage with a hit has the last word.
    for (const auto& stage : _stages.inPlay()) passOver(*stage, point, canHit);
}

void Highlighter::passOver(Stage& stage, Point point, bool canHit) {
    for (Prop& prop : stage.getProps().reversed()) {
        // The script callbacks below may have changed the stage.
        if (!stage.isInPlay()) return;
        if (!isInteractive(prop)) continue;
        if (canHit && prop.isHitAt(point)) {
            if (isHeld()) return;
            clear();
            setPrimary(prop);
            prop.highlight(point);
            stage.callScripts(&StageScript::onPropHighlight, prop, point);
            return;
        }
        // Only forgotten here, as `clear` would unhighlight it a second time.
        if (primary() == &prop && !_isHeld) _primary = {};
        prop.unhighlight();
        stage.callScripts(&StageScript::onPropUnhighlight, prop);
    }
}

} // namespace adventure
