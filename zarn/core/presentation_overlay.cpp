#include "zarn/core/presentation_overlay.h"

#include "engine/display/display.h"
#include "engine/window/window.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {

PresentationOverlay::PresentationOverlay() {
    const Json config = readConfig("overlay");
    const auto path = engine::json::get<std::string>(config, "path");
    if (!path || !engine::json::get<bool>(config, "enabled").value_or(false)) return;
    engine::json::read(config, "xOffset", _stageOffset.x);
    engine::json::read(config, "yOffset", _stageOffset.y);

    _image = display().newImageRect({}, *path, display().screen().contentSize());
    if (!_image) return;
    _image->setPosition(display().screen().centre());
    platform().enterFrame().listen(_owner, [this] { enterFrame(); });
}

void PresentationOverlay::enterFrame() {
    platform().window().setPointerVisible(false);
    if (const Stage* stage = zarn->theatre().getCurrentStage())
        stage->getVisual()->setPosition(_stageOffset);
    zarn->hud().hide();
    _image->toFront();
}

} // namespace adventure
