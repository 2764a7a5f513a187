/*
 * Registers the intro's two stages; Crawl ends by changing to introCutscene-video, which is where
 * Descent runs.
 */
#include "game/stages/introCutscene/scripts.h"

#include "game/stages/introCutscene/crawl.h"
#include "game/stages/introCutscene/video/descent.h"

namespace game::intro {

void addScripts(ScriptRegistry& scripts) {
    scripts.addStage<Crawl>("introCutscene");
    scripts.addStage<Descent>("introCutscene-video");
}

} // namespace game::intro
