#pragma once

#include "game/script.h"

#include <map>
#include <span>

namespace game {

/// The captions of the longer spoken sounds, each at its own moment, from speech.cfg.
///
/// All speech shares one set of timer names, so whatever starts later silences the captions of
/// what it talks over.
class TimedCaptions {
public:
    TimedCaptions();

    /// Call it as the sound starts. The captions end with the stage.
    void start(Stage& stage, std::string_view sound) const;
    void cancel(Stage& stage, std::string_view sound) const;

private:
    struct Step {
        /// From the start of the sound.
        Duration delay{};
        std::string text{};
    };

    std::span<const Step> stepsOf(std::string_view sound) const;

    std::map<std::string, std::vector<Step>, std::less<>> _steps;
};

} // namespace game
