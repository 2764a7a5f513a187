/*
 * Stacks an optional picture, a sheet of colour and a stage in one group. The first two are made
 * at construction, while the stage waits for the first show() and then survives hiding until
 * destroyStage().
 */
#include "zarn/frontend/backdrop.h"

#include "engine/display/display.h"
#include "zarn/core/core.h"
#include "zarn/stage/stage.h"
#include "zarn/theatre/theatre.h"

namespace adventure::menu {
namespace {

constexpr Size imageSize{700, 360};

} // namespace

Backdrop::Backdrop(const FrontendConfig& config)
    : _stageName(config.stage), _visual(display().newGroup()) {
    const engine::Screen& screen = display().screen();
    if (config.image) {
        const auto image =
            display().newImageRect(_visual, "game/images/" + *config.image, imageSize);
        image->setPosition(screen.centre());
        zarn->applyModeFilter(image, /*isStage=*/true);
    }
    if (config.colour) {
        // Twice the content size reaches past its edges: for content 480 wide, 240 units on either
        // side.
        display()
            .newRect(_visual, screen.centre(),
                     {2 * screen.contentWidth(), 2 * screen.contentHeight()})
            ->setFillColour(zarn->modeColour(*config.colour));
    }
    hide();
}

Backdrop::~Backdrop() = default;

void Backdrop::show() {
    _visual->isVisible = true;
    if (_stage || !_stageName) return;
    const auto found = StageFolder::find(zarn->theatre().getStagePath(*_stageName));
    if (!found) return platform().diagnostics().reportMissing("stage", *_stageName);
    _stage = std::make_shared<Stage>(found->folder, found->baseDir);
    // A script that throws is reported, and the menu still opens over what was built.
    auto& diagnostics = platform().diagnostics();
    diagnostics.trap([&] { _stage->build(); });
    // build() may have thrown or left the stage out of play, and then postBuild() is skipped.
    if (_stage->isInPlay()) diagnostics.trap([&] { _stage->postBuild(); });
    _visual->insert(_stage->getVisual());
}

void Backdrop::destroyStage() {
    if (!_stage) return;
    _stage->destroy();
    // Emptying _stage lets the next show() build a fresh one.
    platform().retire(std::exchange(_stage, {}));
}

void Backdrop::update(double dt) {
    // The local copy keeps the stage alive if its own update leads to destroyStage().
    if (const auto stage = _stage) stage->update(dt);
}

} // namespace adventure::menu
