/*
 * Shows a configured picture on top of the game and, in every frame, shifts the stage, hides the
 * HUD and hides the system's pointer. The constructor leaves all of this off when the
 * configuration has no path, isn't enabled or names an image that can't be made.
 */
#include "zarn/core/presentation_overlay.h"

#include "engine/display/display.h"
#include "engine/window/window.h"
#include "zarn/config.h"
#include "zarn/core/core.h"
#include "zarn/hud/hud.h"
#include "zarn/libs/maths/maths.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure {
namespace {

/// The frame is drawn for this size, and stretched over whatever screen shows it.
constexpr Size imageSize{700, 360};

} // namespace

PresentationOverlay::PresentationOverlay() {
    const Json config = readConfig("overlay");
    const auto path = engine::json::get<std::string>(config, "path");
    if (!path || !engine::json::get<bool>(config, "enabled").value_or(false)) return;
    engine::json::read(config, "xOffset", _stageOffset.x);
    engine::json::read(config, "yOffset", _stageOffset.y);

    const engine::Screen& screen = display().screen();
    _image = display().newImageRect({}, *path, imageSize);
    if (!_image) return;
    const auto scale = Pondrel::Maths::calculateScaleToFit(imageSize, screen.contentWidth(),
                                                           screen.contentHeight());
    _image->xScale = scale.x;
    _image->yScale = scale.y;
    _image->setPosition(screen.centre());
    // Listening starts only once the image exists, so enterFrame() can use _image without a check.
    platform().enterFrame().listen(_owner, [this] { enterFrame(); });
}

// Repeated each frame because stages change and other code may show the HUD or the pointer again,
// or draw above the picture.
void PresentationOverlay::enterFrame() {
    platform().window().setPointerVisible(false);
    if (const Stage* stage = zarn->theatre().getCurrentStage())
        stage->getVisual()->setPosition(_stageOffset);
    zarn->hud().hide();
    _image->toFront();
}

} // namespace adventure
