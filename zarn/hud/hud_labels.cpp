/*
 * Puts two pieces of small print at the top centre of the screen: a line naming the build, and
 * beneath it the developers' figures on a half-transparent black backing. Each `update` works out
 * afresh what shows, from the build, the settings and whether a message is up, so `hideBuildLabel`
 * holds only until the next `update`. The figures are gathered and laid out only while they are
 * shown, and their place is measured from the build label.
 */
#include "zarn/hud/hud_labels.h"

#include "engine/display/display.h"
#include "zarn/build.h"
#include "zarn/core/core.h"
#include "zarn/fonts/fonts.h"
#include "zarn/game.h"
#include "zarn/hud/statistics.h"
#include "zarn/libs/settings/settings.h"
#include "zarn/libs/utilities/text.h"
#include "zarn/messages/messages.h"

#include <fmt/format.h>

namespace adventure {
namespace {

using Pondrel::settings;

constexpr double buildFontSize = 6;
constexpr double statisticsFontSize = 8;
constexpr double labelAlpha = 0.5;
constexpr double backToTextRatio = 1.1;

std::string describeBuild() {
    const Build& build = zarn->build();
    return fmt::format("{} - {} v{} ( b{} )", zarn->game().getName(),
                       Pondrel::Utilities::capitaliseFirstLetter(build.buildStage()),
                       build.versionNumber(), build.buildNumber());
}

Handle<engine::Text> newLabel(const Handle<engine::Group>& parent, std::string text, double size) {
    const auto label = display().newText(parent, {.text = std::move(text),
                                                  .position = {display().screen().centre().x, 0},
                                                  .font = zarn->fonts().get("debug"),
                                                  .fontSize = size,
                                                  .align = engine::Align::Centre});
    label->alpha = labelAlpha;
    return label;
}

bool isSpaceFree() {
    return !zarn->messages().currentlyHasMessage() && !settings().isOn("debugTrailerModeEnabled");
}

} // namespace

HudLabels::HudLabels(const Handle<engine::Group>& parent)
    : _buildLabel(newLabel(parent, describeBuild(), buildFontSize)),
      _statisticsBack(display().newRect(parent, {}, {})),
      _statistics(newLabel(parent, "", statisticsFontSize)) {
    // The label's own height is part of the sum, so this has to follow its creation. The inset
    // keeps it clear of the screen's unsafe top edge.
    _buildLabel->y = _buildLabel->height() + display().screen().safeArea().yMin;
    _statisticsBack->setFillColour(engine::black.withAlpha(0.5));
    showBuildLabel();
}

void HudLabels::update() {
    showBuildLabel();
    const bool areStatisticsShown = settings().isOn("debugMenuEnabled") && isSpaceFree();
    _statistics->isVisible = areStatisticsShown;
    _statisticsBack->isVisible = areStatisticsShown;
    if (areStatisticsShown) updateStatistics();
}

void HudLabels::showBuildLabel() {
    _buildLabel->isVisible = !zarn->build().isRelease() && isSpaceFree();
}

void HudLabels::updateStatistics() {
    // The new text goes in first, because the width and height read below are those of the text
    // just set.
    _statistics->setText(describeStatistics());
    // It never narrows, or it would flutter with the figures.
    const Size size{std::max(_statistics->width() * backToTextRatio, _statisticsBack->width()),
                    _statistics->height() * backToTextRatio};
    // With the build label at y 20 and 8 high, and a backing 40 high, this gives 20 + 6 + 20 = 46.
    // Half the backing's height is added so that a taller block grows downwards, not over the
    // build label.
    _statistics->y = _buildLabel->y + 0.75 * _buildLabel->height() + size.height / 2;
    _statisticsBack->setSize(size);
    _statisticsBack->setPosition(_statistics->position() - Point{0, 0.5});
}

} // namespace adventure
