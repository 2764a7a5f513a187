/*
 * Turns a step's picture into a flyer and dresses it with a grey mount and a larger sheet of
 * paper. The picture is first loaded into a temporary group, which serves as the flyer's source
 * and as the measure for the mount. If the picture or the flyer cannot be made, nothing is laid
 * out.
 */
#include "zarn/hints/solution_popout.h"

#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "zarn/core/core.h"
#include "zarn/flyers/flyer.h"
#include "zarn/flyers/flyers.h"
#include "zarn/hints/hints_config.h"
#include "zarn/libs/random/random.h"
#include "zarn/ui/panel.h"

#include <fmt/core.h>

namespace adventure {
namespace {

constexpr double mountMargin = 10;
constexpr Size paperShare{1.15, 1.25};
constexpr int scatter = 10;

} // namespace

void popOutSolution(const HintStep& step, double scale) {
    // Owns the temporary group, so that both early returns dispose of it.
    const Owned<engine::Group> holder = display().newGroup();
    const auto content = display().newGroup(holder);
    if (!display().newImageRect(content, step.picturePath(), HintStep::pictureSize)) return;
    Flyer* flyer = zarn->flyers().createFlyer(
        {.source = content,
         .name = fmt::format("hint{}-{}", step.position, platform().clock().unixTime()),
         .noRelock = true,
         .resizable = true,
         .freeRoaming = true});
    if (!flyer) return;

    const auto& visual = flyer->getVisual();
    // A picture of 400 by 200 gets a mount of 410 by 210 and paper of 471.5 by 262.5.
    const Size mountSize{content->width() + mountMargin, content->height() + mountMargin};
    const auto mount = display().newRect(visual, {}, mountSize);
    mount->setFillColour(Rgba::grey(0.5, 0.5));
    // The paper is sent to the back after the mount and so ends up beneath it.
    mount->toBack();
    display()
        .newImageRect(visual, "zarn/assets/images/hints/hint-back.png",
                      {paperShare.width * mountSize.width, paperShare.height * mountSize.height})
        ->toBack();
    ui::applyModeFilterWithin(visual);

    flyer->scale(scale);
    visual->setPosition(display().screen().centre());
    // The scatter is relative to the centre set above, so that pictures popped out in turn seldom
    // cover each other exactly.
    visual->x += Pondrel::random().inRange(-scatter, scatter);
    visual->y += Pondrel::random().inRange(-scatter, scatter);
    flyer->removeButton(FlyerButton::Delete);
}

} // namespace adventure
