#pragma once

#include "zarn/hints/completion_rule.h"

namespace adventure {

/// A nudge towards one puzzle, and perhaps its solution.
struct HintStep {
    /// Every solution picture has these proportions.
    static constexpr Size pictureSize{700, 360};
    std::string picturePath() const { return "game/images/hints/" + solutionImage.value_or(""); }

    /// Its place in hints.cfg, from 1, by which other steps know it.
    int position = 0;
    std::string name{};
    std::string text{};
    /// The screen shows the text when there are both.
    std::optional<std::string> solutionText{};
    std::optional<std::string> solutionImage{};

    /// While completed steps are hidden, it is listed only here.
    std::optional<std::string> area{};
    std::optional<std::string> location{};
    std::optional<double> chapter{};
    /// It is not listed until this has been picked up.
    std::optional<std::string> showItem{};
    /// It is done once that step is.
    std::optional<int> parent{};
    std::optional<CompletionRule> complete{};
};

/// The contents of hints.cfg.
struct HintsConfig {
    static HintsConfig read();

    std::vector<HintStep> hints{};
    std::string font{};
    double stepGap = 6;
    /// A press that moves the list further than this is a drag, not a click.
    double draggingMargin = 0;
    /// The speed that a flicked list loses in a frame, in units a frame.
    double friction = 0.1;
    double solutionImageScale = 0.4;
};

} // namespace adventure
