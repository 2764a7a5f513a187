#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Easing {
    Linear, ContinuousLoop,
    InSine,    OutSine,    InOutSine,    OutInSine,
    InQuad,    OutQuad,    InOutQuad,    OutInQuad,
    InCubic,   OutCubic,   InOutCubic,   OutInCubic,
    InQuart,   OutQuart,   InOutQuart,   OutInQuart,
    InQuint,   OutQuint,   InOutQuint,   OutInQuint,
    InExpo,    OutExpo,    InOutExpo,    OutInExpo,
    InCirc,    OutCirc,    InOutCirc,    OutInCirc,
    InBack,    OutBack,    InOutBack,    OutInBack,
    InElastic, OutElastic, InOutElastic, OutInElastic,
    InBounce,  OutBounce,  InOutBounce,  OutInBounce,
};
// clang-format on

/// The easing that data files call "linear", "inOutQuad" and so on.
std::optional<Easing> easingNamed(std::string_view name);

/// How far along a value is when `progress`, from 0 to 1, of its time has passed.
double ease(Easing easing, double progress);

} // namespace engine
