/*
 * Reads the running game through `zarn` and turns it into answers for a script: which stage is
 * current, whether the player has control, and a JSON picture of the whole. Nothing is cached
 * here, so an answer holds for the moment of the call. The picture gathers props from the stages
 * in play, while the check for control uses the current stage's name to recognise the intro.
 */
#include "tests/driver/game_state.h"

#include "engine/base/json.h"
#include "engine/display/display.h"
#include "zarn/chapters/chapters.h"
#include "zarn/cinematic.h"
#include "zarn/core/core.h"
#include "zarn/flags/flags.h"
#include "zarn/frontend/frontend.h"
#include "zarn/input/input.h"
#include "zarn/inventory/inventory.h"
#include "zarn/messages/messages.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

#include <cmath>

namespace test {
namespace {

using namespace adventure;

Json orNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json describe(const Prop& prop) {
    // The hotspot's box wins where there is one, and the visual's box serves for a prop that
    // cannot be clicked.
    const Bounds box =
        prop.getHotspot() ? prop.getHotspot()->contentBounds() : prop.getVisual()->contentBounds();
    const Point corner = display().screen().contentToPixel({box.xMin, box.yMin});
    // The size is the difference of two converted corners, so an offset between content units and
    // pixels cancels out.
    const Point size = display().screen().contentToPixel({box.xMax, box.yMax}) - corner;
    return {
        {"id", prop.getID()},
        {"visible", prop.isVisible()},
        {"scenery", prop.isScenery()},
        {"box",
         {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}}};
}

/// The intro is the stage that a new game begins with, and the stages in folders below it.
bool isIntroPlaying() {
    const auto& intro = zarn->theatre().firstStageBeforeFirstChapter();
    const auto stage = currentStageName();
    // The hyphen belongs to the prefix: with an intro called "intro", "intro-door" counts as part
    // of it and "introduction" does not.
    return intro && stage && (stage == intro || stage->starts_with(*intro + "-"));
}

} // namespace

std::optional<std::string> currentStageName() {
    const Stage* stage = zarn->theatre().getCurrentStage();
    return stage ? std::optional(stage->getName()) : std::nullopt;
}

bool isSettled() {
    // One condition is enough to unsettle the game, so the intro's stages count as unsettled even
    // while input is on.
    return !zarn->isSplashActive() && !zarn->input().isDisabled() &&
           !zarn->theatre().isChangingStage() && !zarn->chapters().isChanging() &&
           !zarn->cinematic().isStarted() && !isIntroPlaying();
}

Json gameState() {
    Json props = Json::array();
    for (const auto& stage : zarn->theatre().getStages()) {
        if (!stage->isInPlay()) continue;
        for (const Prop& prop : stage->getProps()) props.push_back(describe(prop));
    }
    return {{"stage", orNull(currentStageName())},
            {"menu", orNull(zarn->frontend().getCurrentScreenName())},
            {"popup", orNull(zarn->frontend().getCurrentPopupName())},
            {"caption", zarn->messages().currentText()},
            {"inputEnabled", !zarn->input().isDisabled()},
            {"items", zarn->inventory().heldItems()},
            {"flags", zarn->flags().getAll()},
            {"props", props},
            {"missing", platform().diagnostics().missing()}};
}

} // namespace test
